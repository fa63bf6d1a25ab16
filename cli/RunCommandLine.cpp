#include "cli/RunCommandLine.h"

#include "core/CharacterFiles.h"
#include "core/GeneratePassword.h"
#include "core/PassSettings.h"
#include "core/PasswordPool.h"
#include "core/PasswordStrength.h"
#include "platform/EventLoop.h"
#include "platform/Messages.h"
#include "platform/Utf8.h"
#include "windows/StrengthText.h"

#include <string>
#include <vector>

namespace {

using platform::AppendUtf8;
using platform::Utf8;

constexpr std::string_view kProgram = "passgen: ";
// Large enough for few system calls, small enough that a reader who stops early (head -n 1)
// has not made the program draw much it will never see.
constexpr std::size_t kChunk = std::size_t { 64 } * 1024;

// The file routines' message boxes, kept to be told on standard error.
class CollectedMessages final : public platform::Messages
{
public:
    std::vector<std::u16string> texts;
    void Information(const std::u16string& text, const std::u16string&) override
    {
        texts.push_back(text);
    }
};

// Nothing to let run: no window is open.
class NoEvents final : public platform::EventLoop
{
public:
    void Yield() override { }
};

// One line on err: the program's name, then text with its line breaks as spaces (a file error
// comes as the file on one line, the system's reason on the next).
void Tell(TextOutput& err, std::u16string_view text)
{
    std::string line(kProgram);
    for (char c : Utf8(text))
        line.push_back(c == '\n' ? ' ' : c);
    line.push_back('\n');
    err.Write(line);
}

// Writes bytes to out; on a failure other than a gone reader says so on err.
bool Deliver(std::string_view bytes, CommandLineServices& services, int& exitCode)
{
    switch (services.out.Write(bytes)) {
    case TextOutput::Result::Written:
        return true;
    case TextOutput::Result::Closed:
        return false;
    case TextOutput::Result::Failed:
        services.err.Write(std::string(kProgram)
            + "не удалось записать стандартный вывод: " + services.out.ErrorText() + "\n");
        exitCode = kExitNoPasswords;
        return false;
    }
    return false;
}

int PrintPasswords(const CommandLine& commandLine, CommandLineServices& services)
{
    CollectedMessages messages;
    NoEvents events;
    FileServices fileServices { services.files, services.codePage, messages, events };
    // The window's start-up reads, from the same places: a set first read from a shipped copy
    // is written to the user's only by the window's shutdown, which never comes here.
    const std::u16string simbolsPath = services.files.ReadPath(u"simbols");
    const std::u16string excludsPath = services.files.ReadPath(u"excluds");
    bool simbolsFailed = false;
    bool excludsFailed = false;
    PassSettings.Simbols = LoadFromFile(simbolsPath, 1, fileServices, &simbolsFailed);
    PassSettings.Excluds = LoadFromFile(excludsPath, 0, fileServices, &excludsFailed);
    PassSettings.LenPass = commandLine.LenPass;
    PassSettings.NPass = commandLine.NPass;
    if (simbolsFailed || excludsFailed) {
        // Part of a set would draw from other characters than the user keeps.
        for (const std::u16string& text : messages.texts)
            Tell(services.err, text);
        return kExitNoPasswords;
    }

    // The window's guard, told instead of shown: nothing to draw from.
    PassPool pool;
    if (pool.Get(PassSettings.Simbols, PassSettings.Excluds).Size() == 0) {
        const std::u16string reason = !services.files.IsOrdinaryFile(simbolsPath)
            ? u"файла «" + simbolsPath + u"» нет"
            : PassSettings.Simbols.empty()
            ? u"файл «" + simbolsPath + u"» пуст"
            : u"все символы файла «" + simbolsPath + u"» исключены файлом «" + excludsPath + u"»";
        Tell(services.err, u"Нет символов для генерации пароля: " + reason);
        return kExitNoPasswords;
    }

    if (commandLine.Strength) {
        const PasswordStrength strength
            = MeasureStrength(PassSettings.Simbols, PassSettings.Excluds, PassSettings.LenPass);
        services.err.Write(
            Utf8(StrengthText(strength, services.numbers.DecimalSeparator())) + "\n");
    }

    GeneratorServices generator { messages, services.random, services.clock, {} };
    std::string chunk;
    chunk.reserve(kChunk + std::size_t { 3 } * static_cast<std::size_t>(kMaxLength) + 1);
    int exitCode = kExitDone;
    for (std::int32_t i = 0; i < commandLine.NPass; ++i) {
        AppendUtf8(GeneratePassword(generator, pool), chunk);
        chunk.push_back('\n');
        if (chunk.size() >= kChunk) {
            if (!Deliver(chunk, services, exitCode))
                return exitCode;
            chunk.clear();
        }
    }
    if (!chunk.empty())
        Deliver(chunk, services, exitCode);
    return exitCode;
}

} // namespace

int RunCommandLine(const CommandLine& commandLine, CommandLineServices& services)
{
    switch (commandLine.mode) {
    case CommandLine::Mode::Help: {
        int exitCode = kExitDone;
        Deliver(UsageText(), services, exitCode);
        return exitCode;
    }
    case CommandLine::Mode::Version: {
        int exitCode = kExitDone;
        Deliver(VersionText(), services, exitCode);
        return exitCode;
    }
    case CommandLine::Mode::Error:
        services.err.Write(std::string(kProgram) + commandLine.Error + "\n");
        return kExitUsage;
    case CommandLine::Mode::Passwords:
    case CommandLine::Mode::Window:
        break;
    }
    return PrintPasswords(commandLine, services);
}
