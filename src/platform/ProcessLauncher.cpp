#include "platform/ProcessLauncher.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;
#endif

namespace {

#ifdef Q_OS_WIN

bool launch(const QFileInfo& file, const QString& parameters, bool hidden, qint64* id, quintptr* handle)
{
    const std::wstring path = QDir::toNativeSeparators(file.absoluteFilePath()).toStdWString();
    const std::wstring folder = QDir::toNativeSeparators(file.absolutePath()).toStdWString();
    // Windows hands a program its command line whole; the program splits it.
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!parameters.isEmpty())
        commandLine += L" " + parameters.toStdWString();
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    if (hidden) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_HIDE;
    }
    PROCESS_INFORMATION started = {};
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
            &startup, &started))
        return false;
    CloseHandle(started.hThread);
    *id = qint64(started.dwProcessId);
    *handle = reinterpret_cast<quintptr>(started.hProcess);
    return true;
}

// True once the child has ended; then exitStatus holds its exit code and the
// handle is let go.
bool collectExit(qint64, quintptr& handle, qint64* exitStatus)
{
    const HANDLE process = reinterpret_cast<HANDLE>(handle);
    if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT)
        return false;
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    handle = 0;
    *exitStatus = qint64(code);
    return true;
}

// Closing a handle leaves its process running.
void letGo(quintptr handle) { CloseHandle(reinterpret_cast<HANDLE>(handle)); }

#else

bool launch(const QFileInfo& file, const QString& parameters, bool hidden, qint64* id, quintptr*)
{
    Q_UNUSED(hidden) // the program opens its own window, if it has one
    QByteArray path = QFile::encodeName(file.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    QByteArrayList arguments;
    for (const QString& argument : QProcess::splitCommand(parameters))
        arguments.append(argument.toLocal8Bit());
    std::vector<char*> argv { path.data() };
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    // Signals this program blocks or leaves to their default must reach the
    // tool as a freshly started program would have them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &brokenPipe);
    posix_spawnattr_setflags(&attributes, short(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
    pid_t pid = 0;
    const int failure = posix_spawn(&pid, path.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        return false;
    *id = qint64(pid);
    return true;
}

// True once the child has ended; then exitStatus holds its exit status and
// the child is gone from the process table.
bool collectExit(qint64 id, quintptr&, qint64* exitStatus)
{
    int status = 0;
    const pid_t reaped = ::waitpid(pid_t(id), &status, WNOHANG);
    if (reaped == 0 || (reaped < 0 && errno == EINTR))
        return false;
    // A program ended by a signal reports it the way a shell does. Without
    // a child to collect (the system was told to discard ended children) the
    // status is gone: nothing to report.
    *exitStatus = reaped > 0 ? (WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) : 0;
    return true;
}

// A child still running when this program ends is handed to the system,
// which lets it run to its end.
void letGo(quintptr) { }

#endif

} // namespace

SystemProcessLauncher::~SystemProcessLauncher()
{
    for (const auto& [id, child] : m_children) {
        if (!child.ended)
            letGo(child.handle);
    }
}

bool SystemProcessLauncher::start(const QString& program, const QString& parameters, bool hidden, qint64* id)
{
    const QFileInfo file(program);
    if (!file.isFile())
        return false;
    for (const auto& [earlier, child] : m_children) {
        if (!child.ended)
            state(earlier); // collects the programs that ended since
    }
    qint64 started = 0;
    Child child;
    if (!launch(file, parameters, hidden, &started, &child.handle))
        return false;
    m_children[started] = child;
    if (id)
        *id = started;
    return true;
}

ProcessLauncher::State SystemProcessLauncher::state(qint64 id)
{
    const auto found = m_children.find(id);
    if (found == m_children.end())
        return {};
    Child& child = found->second;
    if (!child.ended) {
        if (!collectExit(id, child.handle, &child.exitStatus))
            return { true, 0 };
        child.ended = true;
    }
    return { false, child.exitStatus };
}
