/*
 * Sets a Qt platform setting through the process environment, keeping one already there.
 */
#include "qt/FrameTransport.h"

#include <QByteArray>
#include <QtGlobal>

void ChooseFrameTransport()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArray("1"));
}
