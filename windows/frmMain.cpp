#include "windows/frmMain.h"

#include "core/PasswordPool.h"
#include "core/PasswordStrength.h"
#include "windows/StrengthText.h"

#include "core/PassSettings.h"
#include "windows/InfoLine.h"

#include <functional>
#include <string_view>
#include <utility>

frmMain::frmMain(MainView& view, MainServices services)
    : view_(view)
    , services_(std::move(services))
    , fileServices_ { services_.files, services_.codePage, services_.messages, services_.events }
    , generatorServices_ { services_.messages, services_.random, services_.clock, [this] {
                              guardOpened_ = true;
                              if (services_.OpenSetup)
                                  services_.OpenSetup();
                          } }
{ }

frmMain::SetFile::Digest frmMain::SetFile::Digest::Of(std::u16string_view text)
{
    return { text.size(), std::hash<std::u16string_view> {}(text) };
}

std::u16string frmMain::Load(SetFile& file, std::uint8_t JoinLines)
{
    bool failed = false;
    std::u16string text = LoadFromFile(file.readPath, JoinLines, fileServices_, &failed);
    file.known = SetFile::Digest::Of(text);
    // A set that was read only in part counts as what the file holds: the user's whole file is
    // replaced only once the user has stored a different text.
    file.knownOnDisk = failed
        || (file.readPath == file.writePath && services_.files.IsOrdinaryFile(file.writePath));
    return text;
}

void frmMain::Save(SetFile& file, const std::u16string& text, bool offerRetry)
{
    if (SetFile::Digest::Of(text) == file.known) {
        if (file.knownOnDisk)
            return;
        // Unchanged, and no file of its own was there when this copy read the set (or it came
        // from a shipped copy): the file is made, unless another copy has made one since.
        if (services_.files.IsOrdinaryFile(file.writePath))
            return;
    }
    if (!SaveToFile(text, file.writePath, fileServices_, offerRetry))
        return;
    file.known = SetFile::Digest::Of(text);
    file.knownOnDisk = true;
}

void frmMain::Form_Load()
{
    // Fixed here for Unload: a set first read from a shipped copy is written to the user's.
    simbols_.readPath = services_.files.ReadPath(u"simbols");
    simbols_.writePath = services_.files.WritePath(u"simbols");
    excluds_.readPath = services_.files.ReadPath(u"excluds");
    excluds_.writePath = services_.files.WritePath(u"excluds");

    // What saves killed midway left beside the files, before this copy saves anything.
    services_.files.RemoveStaleSaves(simbols_.writePath);
    services_.files.RemoveStaleSaves(excluds_.writePath);

    PassSettings.Simbols = Load(simbols_, 1);
    PassSettings.Excluds = Load(excluds_, 0);
    pool_.Forget();
    PassSettings.LenPass = 6;
    PassSettings.NPass = 1;
    ShowInfo(InfoLine(PassSettings.NPass, PassSettings.LenPass));
    loaded_ = true;
}

void frmMain::Form_Unload(bool offerRetry)
{
    if (!loaded_ || unloaded_)
        return;
    unloaded_ = true;
    SaveBoth(offerRetry);
}

void frmMain::SaveSets()
{
    if (loaded_ && !unloaded_)
        SaveBoth(false);
}

void frmMain::SaveBoth(bool offerRetry)
{
    // Both are attempted: a failed first write must not cost the second set.
    Save(simbols_, PassSettings.Simbols, offerRetry);
    Save(excluds_, PassSettings.Excluds, offerRetry);
}

void frmMain::xpGenerate_Click()
{
    view_.SetPassText({});
    if (PassSettings.NPass < 2) {
        view_.SetPassText(GeneratePassword(generatorServices_, pool_));
        return;
    }
    // Read once: the settings dialog opened by the generator's guard may change it.
    const std::int32_t passes = PassSettings.NPass;
    for (std::int32_t i = 0; i < passes; ++i) {
        guardOpened_ = false;
        view_.SetPassText(GeneratePassword(generatorServices_, pool_));
        xpAdd_Click();
        // One guard per press: a user who closed its dialog without a usable set would meet it
        // again on every remaining pass, up to 999 times.
        if (guardOpened_ && pool_.Get(PassSettings.Simbols, PassSettings.Excluds).Size() == 0)
            return;
    }
}

void frmMain::xpAdd_Click()
{
    const std::u16string& text = view_.PassText();
    if (!text.empty())
        view_.ListAdd(text);
    view_.SetPassText({});
}

void frmMain::xpPDelete_Click()
{
    const int index = view_.ListIndex();
    if (index < 0 || index >= view_.ListCount())
        return;
    if (!view_.ListItem(index).empty())
        view_.ListRemove(index);
}

void frmMain::xpPCopy_Click()
{
    services_.clipboard.Clear();
    std::u16string text;
    const int count = view_.ListCount();
    for (int i = 0; i < count; ++i) {
        text += view_.ListItem(i);
        text += u"  ";
    }
    services_.clipboard.SetText(text);
}

void frmMain::xpSetup_Click()
{
    // Its OK stores both sets; and while it is open the pool's memory is better left to it.
    pool_.Forget();
    if (services_.OpenSetup)
        services_.OpenSetup();
}

void frmMain::xpExit_Click()
{
    // The window's close notification runs Form_Unload.
    view_.Close();
}

void frmMain::ShowInfo(const std::u16string& infoLine)
{
    view_.SetInfo(infoLine);
    const PasswordStrength strength
        = MeasureStrength(PassSettings.Simbols, PassSettings.Excluds, PassSettings.LenPass);
    view_.SetInfoTip(StrengthText(strength, services_.numbers.DecimalSeparator()));
}
