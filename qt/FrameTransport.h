#pragma once

// On X11 the windows' frames go to the server inside the requests that draw them rather than
// through a segment of shared memory: Qt must wait for the server to have read the segment's last
// frame before it paints into it again, one round trip at the start of every repaint, and a press
// repaints a button and two scroll bars, which travel in a request as fast. A user's own
// QT_XCB_NO_MITSHM is kept. Call before the application object, which starts the GUI platform.
void ChooseFrameTransport();
