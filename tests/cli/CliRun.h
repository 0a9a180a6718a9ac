#pragma once
// Runs the real cadrix-cli, built beside the test program.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// stdoutFile: where standard output goes instead (its text is then not kept).
inline CliRun cli(const QStringList& args, const QString& stdoutFile = {})
{
    QProcess p;
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    p.start(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cadrix-cli")), args);
    p.waitForFinished(30000);
    return { p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
        p.readAllStandardError() };
}

// The example configuration shipped with the sources.
inline QString exampleDir() { return QStringLiteral(CADRIX_EXAMPLES_DIR "/Riverside_Office"); }

// A copy of a configuration folder in parent, under the same name.
inline QString copyConfiguration(const QString& from, const QString& parent)
{
    const QString to = QDir(parent).filePath(QDir(from).dirName());
    QDir().mkpath(to);
    for (const QString& name : QDir(from).entryList(QDir::Files))
        QFile::copy(QDir(from).filePath(name), QDir(to).filePath(name));
    return to;
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

// Replaces `from` by `to` in the document `file` of the configuration dir, as
// a hand edit would. False when the document does not hold `from`.
inline bool editDocument(const QString& dir, const char* file, const QByteArray& from, const QByteArray& to)
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(file));
    QByteArray doc = readFile(path);
    if (!doc.contains(from))
        return false;
    writeFile(path, doc.replace(from, to));
    return true;
}
