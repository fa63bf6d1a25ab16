/*
 * Keeps the main window's state in public fields, which a test sets up and inspects directly while
 * the code under test goes through the MainView interface.
 */
#pragma once

#include "windows/MainView.h"

#include <functional>
#include <string>
#include <vector>

// The main window's controls without a window.
class FakeMainView final : public MainView
{
public:
    std::u16string pass;
    std::vector<std::u16string> items;
    int current = -1;
    std::u16string info;
    std::u16string infoTip;
    std::function<void()> closed; // the window's close notification

    const std::u16string& PassText() const override { return pass; }
    void SetPassText(std::u16string text) override { pass = std::move(text); }
    int ListCount() const override { return static_cast<int>(items.size()); }
    std::u16string ListItem(int index) const override
    {
        // A negative index becomes a huge unsigned one, so at() throws for it as for one past the
        // end.
        return items.at(static_cast<std::size_t>(index));
    }
    void ListAdd(const std::u16string& text) override { items.push_back(text); }
    void ListRemove(int index) override
    {
        // Unlike ListItem this checks no range: the index must be that of an existing row. Later
        // rows move up by one, and the selection is dropped whichever row went.
        items.erase(items.begin() + index);
        current = -1;
    }
    int ListIndex() const override { return current; }
    void SetInfo(const std::u16string& text) override { info = text; }
    void SetInfoTip(const std::u16string& text) override { infoTip = text; }
    void Close() override
    {
        // Calling an empty std::function would throw, so a test that sets no handler can still
        // close.
        if (closed)
            closed();
    }
};
