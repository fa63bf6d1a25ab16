#pragma once

#include "core/tests/FakePlatform.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/LocaleNumbers.h"
#include "platform/Messages.h"
#include "platform/RandomSource.h"
#include "windows/MainView.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The main window's controls without a window.
class FakeMainView final : public MainView
{
public:
    std::u16string pass;
    std::vector<std::u16string> items;
    std::u16string info;
    std::function<void()> closed;

    std::u16string PassText() const override { return pass; }
    void SetPassText(const std::u16string& text) override { pass = text; }
    int ListCount() const override { return static_cast<int>(items.size()); }
    std::u16string ListItem(int index) const override { return items.at(index); }
    void ListAdd(const std::u16string& text) override { items.push_back(text); }
    void ListRemove(int index) override { items.erase(items.begin() + index); }
    int ListIndex() const override { return -1; }
    void SetInfo(const std::u16string& text) override { info = text; }
    void SetInfoTip(const std::u16string&) override { }
    void Close() override
    {
        if (closed)
            closed();
    }
};

class IdleClipboard final : public platform::Clipboard
{
public:
    void Clear() override { }
    void SetText(const std::u16string&) override { }
};

// Steps through [0, 1) by the golden ratio: every pool position is reached.
class StepRandom final : public platform::RandomSource
{
public:
    void Reseed(std::int32_t) override { }
    float Next() override
    {
        next_ = std::fmod(next_ + 0.618034f, 1.0f);
        return next_;
    }

private:
    float next_ = 0.5f;
};

class PointLocale final : public platform::LocaleNumbers
{
public:
    char16_t DecimalSeparator() const override { return u'.'; }
};

class NoonClock final : public platform::Clock
{
public:
    std::int32_t TimeOfDay() override { return 43200; }
};

inline std::string ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

inline bool WriteBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), static_cast<qint64>(bytes.size()))
        == static_cast<qint64>(bytes.size());
}

// Everything under dir, by relative name: each file's bytes, each link's target, each
// directory and special file. Two equal snapshots mean nothing was changed, added or left behind.
inline std::map<QString, std::string> Snapshot(const QString& dir)
{
    std::map<QString, std::string> entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString name = QDir(dir).relativeFilePath(path);
        if (info.isSymLink())
            entries[name] = "link -> " + info.symLinkTarget().toStdString();
        else if (info.isDir())
            entries[name] = "directory";
        else if (!info.isFile())
            entries[name] = "special file"; // a FIFO would block a read
        else
            entries[name] = ReadBytes(path);
    }
    return entries;
}

// The bytes of before that are not at their place in after: 0 when after holds before whole.
inline std::size_t LostBytes(const std::string& before, const std::string& after)
{
    std::size_t lost = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        lost += i >= after.size() || after[i] != before[i];
    return lost;
}
