#pragma once

#include "windows/FormDesign.h"

#include <QString>
#include <QStringList>

#include <vector>

// One text of a window's design set in a face that may need a stand-in, with the room its box
// gives it, in pixels at 96 DPI.
struct DesignText
{
    QString Text;
    double Points = 0;
    bool Bold = false;
    double Room = 0;
};

// The captions and labels of a design set in Tahoma or "MS Sans Serif" (the faces Tahoma's files
// stand for): labels in their boxes, frame captions between the frame's caption insets, button
// captions in the button's content beside a picture on the left or right.
std::vector<DesignText> StandInTexts(const FormDesign& design);

// How far the widest of the texts runs past its room, in pixels, set in family; 0 when all fit.
double Overflow(const QString& family, const std::vector<DesignText>& texts);

// The installed family of that name, as the list names it (a foundry may follow the name);
// empty when it is not installed.
QString InstalledName(const QString& family, const QStringList& installed);

// The first of the candidates that is installed and fits every text; when none fits, the
// installed one that overflows least; empty when none is installed.
QString FittingFamily(const QStringList& candidates, const QStringList& installed,
    const std::vector<DesignText>& texts);
