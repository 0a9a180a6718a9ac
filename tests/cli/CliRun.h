#pragma once
// Runs the real cadrix-cli, built beside the test program.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <string>

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline QString cliProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("cadrix-cli"));
}

// Starts cadrix-cli; a start that fails is tried again, as under Wine one
// now and then does while other programs start. The tests judge the program,
// not the emulator's process table.
inline bool startCli(QProcess& p, const QStringList& args)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        p.start(cliProgram(), args);
        if (p.waitForStarted(30000))
            return true;
    }
    return false;
}

// What went wrong with a run that did not end normally, for a failure message.
inline std::string processTrouble(const QProcess& p)
{
    return QStringLiteral("%1 (error %2, state %3)")
        .arg(p.errorString())
        .arg(int(p.error()))
        .arg(int(p.state()))
        .toStdString();
}

// stdoutFile: where standard output goes instead (its text is then not kept).
// A run that does not end normally gives -1, with the reason after its err.
inline CliRun cli(const QStringList& args, const QString& stdoutFile = {})
{
    QProcess p;
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    const bool finished = startCli(p, args) && p.waitForFinished(30000);
    if (!finished || p.exitStatus() != QProcess::NormalExit)
        return { -1, p.readAllStandardOutput(), p.readAllStandardError() + processTrouble(p).c_str() };
    return { p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError() };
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
