#pragma once

#include "core/CharacterFiles.h"
#include "core/GeneratePassword.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"
#include "platform/LocaleNumbers.h"
#include "platform/Messages.h"
#include "platform/RandomSource.h"
#include "windows/MainView.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the main window reaches the outside through.
struct MainServices
{
    platform::Files& files;
    const platform::CodePage& codePage;
    platform::Messages& messages;
    platform::EventLoop& events;
    platform::Clipboard& clipboard;
    platform::RandomSource& random;
    platform::Clock& clock;
    const platform::LocaleNumbers& numbers;
    // Opens the settings dialog modally; returns when it has closed. Left unset by whoever hosts
    // the window in Qt: the window opens its own dialog.
    std::function<void()> OpenSetup {};
};

// The main window's behaviour: start-up and shutdown of the settings and the six commands.
class frmMain
{
public:
    frmMain(MainView& view, MainServices services);
    frmMain(const frmMain&) = delete;
    frmMain& operator=(const frmMain&) = delete;

    void Form_Load();
    // Runs once: a second close notification writes nothing. Writes nothing either when Load
    // never ran, since the settings then hold nothing of the user's files. A set is written only
    // when it differs from what this copy last read or wrote for it, so that a second copy open
    // on the same folder does not undo the first one's change. offerRetry lets the user try a
    // failed write again (a close by the user; never at a signal or a session end, which must
    // not wait for anyone).
    void Form_Unload(bool offerRetry = false);
    // Writes the sets as Form_Unload does, with no offer to retry, and leaves the window running:
    // for a session end that another program may still cancel. A later Form_Unload writes what
    // changed since.
    void SaveSets();

    void xpGenerate_Click();
    void xpAdd_Click();
    void xpPDelete_Click();
    void xpPCopy_Click();
    void xpSetup_Click();
    void xpExit_Click();

    // Shows an info line built from PassSettings, with the strength of the current settings as
    // its tooltip; the settings dialog's OK comes here too.
    void ShowInfo(const std::u16string& infoLine);

private:
    // One character-set file: where it is read from and written to, and what this copy knows
    // of what stands at writePath.
    struct SetFile
    {
        std::u16string readPath;
        std::u16string writePath;
        // The text this copy last read or wrote, as its length and hash: a copy would double
        // the memory of a 100 MB set. Two texts of one length that hash alike (a chance of
        // 2^-64 for a change a person makes) count as the same.
        struct Digest
        {
            std::size_t size = 0;
            std::size_t hash = 0;
            static Digest Of(std::u16string_view text);
            bool operator==(const Digest&) const = default;
        } known;
        // True when known is what writePath holds as far as this copy knows: read from there
        // whole or in part, or written there.
        bool knownOnDisk = false;
    };

    std::u16string Load(SetFile& file, std::uint8_t JoinLines);
    void Save(SetFile& file, const std::u16string& text, bool offerRetry);
    void SaveBoth(bool offerRetry);

    MainView& view_;
    MainServices services_;
    FileServices fileServices_;
    GeneratorServices generatorServices_;
    SetFile simbols_;
    SetFile excluds_;
    // The pool of the current sets, kept from press to press until a set may have changed.
    PassPool pool_;
    // Set when the generator's empty-set guard has opened the settings dialog.
    bool guardOpened_ = false;
    bool loaded_ = false;
    bool unloaded_ = false;
};
