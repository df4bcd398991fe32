// Without a session bus the program must not make the D-Bus library launch
// one; a bus that is there stays the one it uses.
#include "ui/platform/SessionBus.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Sets or unsets an environment variable for one test and restores it after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value)
        : name_(name),
          previous_(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                    : std::nullopt) {
        set(value);
    }
    ~ScopedVariable() { set(previous_); }

private:
    void set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QByteArray> previous_;
};

TEST(SessionBus, NoneAnywhereMeansNoneIsStarted) {
    QTemporaryDir runtime;
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    const ScopedVariable dir("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    ui::NeverStartASessionBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
}

TEST(SessionBus, AnEmptyAddressIsNoBusEither) {
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", QByteArray());
    const ScopedVariable dir("XDG_RUNTIME_DIR", std::nullopt);
    ui::NeverStartASessionBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
}

TEST(SessionBus, ABusNamedInTheEnvironmentStays) {
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=/run/user/1/bus"));
    ui::NeverStartASessionBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/run/user/1/bus"));
}

TEST(SessionBus, TheUsersBusInItsRuntimeDirectoryStays) {
    // The D-Bus library finds this one by itself when the variable is unset.
    QTemporaryDir runtime;
    const QByteArray socketPath = (runtime.path() + QStringLiteral("/bus")).toLocal8Bit();
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(socketPath.size()), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    const ScopedVariable dir("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    ui::NeverStartASessionBus();
    EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    ::close(listening);
}

} // namespace
#endif
