/*
 * Turns the program's arguments into one CommandLine record, and supplies the help and version
 * texts. ParseCommandLine first asks whether the whole list belongs to Qt and, if so, returns the
 * default window record; otherwise it reads from left to right, looking names up in kOptions and
 * storing values through Apply. Reading stops at the first error, --help or --version, so what
 * follows these is not parsed. Errors come back as text in the record, and nothing is printed
 * here.
 */
#include "cli/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// The options Qt's application object takes for itself, with or without a value; "-x" and "--x"
// alike. The window accepted them before the program had options of its own and still does.
constexpr std::array kWindowOptionsWithValue = { "platform", "platformpluginpath", "platformtheme",
    "plugin", "qwindowgeometry", "geometry", "qwindowtitle", "title", "qwindowicon", "icon",
    "display", "session", "name", "style", "stylesheet", "qmljsdebugger" };
constexpr std::array kWindowFlags
    = { "reverse", "widgetcount", "testability", "nograb", "dograb", "sync" };

template <std::size_t N>
bool Contains(const std::array<const char*, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// True only when every argument is one of Qt's or the value of one, which an empty list meets too.
// One foreign argument gives the whole list to the program's own options.
bool IsWindowArguments(const std::vector<std::string_view>& arguments)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view name = arguments[i];
        if (name.size() < 2 || name[0] != '-')
            return false;
        name.remove_prefix(name.substr(0, 2) == "--" ? 2 : 1);
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos) {
            if (!Contains(kWindowOptionsWithValue, name.substr(0, equals)))
                return false;
        } else if (Contains(kWindowOptionsWithValue, name)) {
            // The value is skipped unseen, so "-title -n" still opens the window. With nothing
            // after it the list is not Qt's: a lone "-session" is then read as a cluster and
            // refused at "-s".
            if (++i == arguments.size())
                return false;
        } else if (!Contains(kWindowFlags, name)) {
            return false;
        }
    }
    return true;
}

std::string Quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

constexpr std::string_view kHelpHint = " (справка: passgen --help)";

// Starts from a fresh record, so numbers read before the error do not reach the caller.
CommandLine Failure(std::string text)
{
    CommandLine result;
    result.mode = CommandLine::Mode::Error;
    result.Error = std::move(text);
    result.Error += kHelpHint;
    return result;
}

// value as a whole number from 1 to limit, in decimal digits only: no sign, blank or fraction.
bool ReadNumber(std::string_view value, std::int32_t limit, std::int32_t& number)
{
    if (value.empty())
        return false;
    std::int64_t n = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return false;
        // With limit 999, "1000" gives 1, 10, 100, 1000 and is refused at the last digit; "007"
        // gives 0, 0, 7 and passes.
        n = n * 10 + (c - '0');
        // Past the limit already: stopping keeps a long run of digits from overflowing.
        if (n > limit)
            return false;
    }
    if (n < 1)
        return false;
    // Written only on success, so a refused value leaves number as it was.
    number = static_cast<std::int32_t>(n);
    return true;
}

// One row of the option table. A null number marks a flag, and both the parser and Apply tell the
// two kinds apart by it alone.
struct LongOption
{
    const char* name;
    char shortName; // 0 when it has none
    // For an option with a number: which, its largest value, and how a wrong one is named.
    std::int32_t CommandLine::*number;
    std::int32_t limit;
    const char* wrong;
};

// Long names serve for matching, for messages and for choosing the flag in Apply, where a flag
// that is neither strength nor help counts as version: a new flag needs its own branch there.
const std::array<LongOption, 5> kOptions = { {
    { "count", 'n', &CommandLine::NPass, kMaxCount, "неверное число паролей" },
    { "length", 'l', &CommandLine::LenPass, kMaxLength, "неверная длина пароля" },
    { "strength", 0, nullptr, 0, nullptr },
    { "help", 0, nullptr, 0, nullptr },
    { "version", 0, nullptr, 0, nullptr },
} };

// The option written as name: itself, or the one option it begins; null, with error set, when it
// begins none or several.
const LongOption* FindLong(std::string_view name, std::string& error)
{
    std::vector<const LongOption*> begun;
    for (const LongOption& option : kOptions) {
        const std::string_view full = option.name;
        if (full == name)
            return &option;
        // An empty name begins every option; leaving it out makes "--=3" unknown rather than
        // ambiguous.
        if (!name.empty() && full.substr(0, name.size()) == name)
            begun.push_back(&option);
    }
    if (begun.size() == 1)
        return begun.front();
    const std::string written = Quoted("--" + std::string(name));
    if (begun.empty()) {
        error = "неизвестный параметр " + written;
    } else {
        error = "неоднозначный параметр " + written + ", подходят:";
        for (const LongOption* option : begun)
            error += std::string(" --") + option->name;
    }
    return nullptr;
}

const LongOption* FindShort(char name)
{
    for (const LongOption& option : kOptions)
        if (option.shortName == name)
            return &option;
    return nullptr;
}

// Applies option with its value (for those that take one); false with error set when the value
// is wrong.
bool Apply(
    const LongOption& option, std::string_view value, CommandLine& result, std::string& error)
{
    if (option.number) {
        if (ReadNumber(value, option.limit, result.*option.number))
            return true;
        error = std::string(option.wrong) + " " + Quoted(value) + ": нужно целое от 1 до "
            + std::to_string(option.limit);
        return false;
    }
    const std::string_view name = option.name;
    if (name == "strength")
        result.Strength = true;
    else if (name == "help")
        result.mode = CommandLine::Mode::Help;
    else
        result.mode = CommandLine::Mode::Version;
    return true;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& arguments)
{
    CommandLine result;
    if (IsWindowArguments(arguments))
        return result;
    result.mode = CommandLine::Mode::Passwords;

    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Refuses operands, a lone "-" and an empty argument, and after "--" whatever comes, even
        // "-n".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-')
            return Failure("лишний аргумент " + Quoted(argument));
        // Must come before the long options, where "--" would be looked up as an empty name and
        // refused.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }

        std::string error;
        if (argument[1] == '-') {
            const std::string_view body = argument.substr(2);
            const std::size_t equals = body.find('=');
            const LongOption* option = FindLong(body.substr(0, equals), error);
            if (!option)
                return Failure(error);
            const std::string written = std::string("--") + option->name;
            std::string_view value;
            if (equals != std::string_view::npos) {
                if (!option->number)
                    return Failure("параметр " + Quoted(written) + " не принимает значения");
                // May be empty: "--length=" fails as a number and does not take the next argument.
                value = body.substr(equals + 1);
            } else if (option->number) {
                if (i + 1 == arguments.size())
                    return Failure("параметру " + Quoted(written) + " нужно значение");
                // Takes the next argument whatever it looks like, so "--length -5" is a wrong
                // number, not an unknown option.
                value = arguments[++i];
            }
            if (!Apply(*option, value, result, error))
                return Failure(error);
        } else {
            // A cluster of short options; one that takes a value takes the rest of the cluster,
            // or else the next argument.
            for (std::size_t j = 1; j < argument.size(); ++j) {
                const std::string written = std::string("-") + argument[j];
                const LongOption* option = FindShort(argument[j]);
                if (!option)
                    return Failure("неизвестный параметр " + Quoted(written));
                std::string_view value;
                if (option->number) {
                    if (j + 1 < argument.size()) {
                        value = argument.substr(j + 1);
                    } else if (i + 1 < arguments.size()) {
                        value = arguments[++i];
                    } else {
                        return Failure("параметру " + Quoted(written) + " нужно значение");
                    }
                    // Ends the cluster: for "-l12" at j = 1 the value is "12", and j = 4 stops the
                    // loop after this option is applied.
                    j = argument.size();
                }
                if (!Apply(*option, value, result, error))
                    return Failure(error);
            }
        }
        // Returns with what was read so far: "-n 2 --version -n x" gives the version with NPass 2,
        // and "x" is not reached.
        if (result.mode != CommandLine::Mode::Passwords)
            return result;
    }
    return result;
}

// The limits come from the constants the parser checks, but the defaults 1 and 6 are typed in and
// must follow the initial values in CommandLine.
std::string UsageText()
{
    return "Использование: passgen [ПАРАМЕТР]...\n"
           "Без параметров открывает окно генератора паролей. С параметрами печатает пароли,\n"
           "по одному в строке, из тех же наборов символов, что и окно, и окна не открывает.\n"
           "\n"
           "  -n, --count=ЧИСЛО    сколько паролей напечатать (от 1 до "
        + std::to_string(kMaxCount)
        + ", по умолчанию 1)\n"
          "  -l, --length=ЧИСЛО   длина пароля в символах (от 1 до "
        + std::to_string(kMaxLength)
        + ", по умолчанию 6)\n"
          "      --strength       вывести в stderr стойкость одного такого пароля\n"
          "      --help           показать эту справку и выйти\n"
          "      --version        показать версию и выйти\n"
          "\n"
          "Наборы читаются из файлов simbols и excluds, найденных так же, как их находит окно:\n"
          "рядом с программой, а у установленной копии и у копии в папке без права записи —\n"
          "в ~/.config/passgen/. Файлы только читаются, никогда не записываются.\n"
          "\n"
          "Код выхода: 0 — пароли напечатаны; 1 — в наборе нет символов для пароля или файл\n"
          "набора не прочитать; 2 — ошибка в параметрах.\n";
}

// PASSGEN_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
std::string VersionText()
{
    return "passgen " PASSGEN_VERSION "\n";
}
