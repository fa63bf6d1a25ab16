#pragma once

#include <string>

// The main window's controls as its behaviour sees them.
class MainView
{
public:
    virtual ~MainView() = default;

    // txtPass. A Generate moves each of its passwords through the box: given and read without
    // a copy of their own.
    virtual const std::u16string& PassText() const = 0;
    virtual void SetPassText(std::u16string text) = 0;

    // lstPass; positions 0 to count - 1
    virtual int ListCount() const = 0;
    virtual std::u16string ListItem(int index) const = 0;
    virtual void ListAdd(const std::u16string& text) = 0;
    virtual void ListRemove(int index) = 0;
    // Position of the item that holds the list's focus, or -1.
    virtual int ListIndex() const = 0;

    // lbInfo, and its tooltip
    virtual void SetInfo(const std::u16string& text) = 0;
    virtual void SetInfoTip(const std::u16string& text) = 0;

    // Closes the window; the window's Unload runs as for its close box.
    virtual void Close() = 0;
};
