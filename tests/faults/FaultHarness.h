#pragma once

#include "tests/support/FakeMainView.h"
#include "tests/support/FakePlatform.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <map>
#include <string>
#include <vector>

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
