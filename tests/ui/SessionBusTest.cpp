// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT
//
// Without a session bus the program must not make the D-Bus library launch
// one; a bus that is there stays the one it uses.
#include "ui/platform/SessionBus.h"

#include <QByteArray>
#include <QFile>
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

// A socket listening at the path, or -1.
int ListenAt(const QByteArray& socketPath) {
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (listening < 0 || static_cast<std::size_t>(socketPath.size()) >= sizeof address.sun_path)
        return -1;
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    if (::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(listening);
        return -1;
    }
    return listening;
}

// A runtime directory of its own, with the environment naming it and no bus
// address, as a session without a bus in the variable has it.
class SessionBusSocket : public ::testing::Test {
protected:
    QByteArray busPath() const { return (runtime_.path() + QStringLiteral("/bus")).toLocal8Bit(); }

private:
    QTemporaryDir runtime_;
    ScopedVariable bus_{"DBUS_SESSION_BUS_ADDRESS", std::nullopt};
    ScopedVariable dir_{"XDG_RUNTIME_DIR", runtime_.path().toLocal8Bit()};
};

TEST_F(SessionBusSocket, TheUsersBusStays) {
    // The D-Bus library finds this one by itself when the variable is unset.
    const int listening = ListenAt(busPath());
    ASSERT_GE(listening, 0);
    ui::NeverStartASessionBus();
    EXPECT_FALSE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    ::close(listening);
}

// Another user's socket at the place of ours may be anyone's listener: the
// accessibility bridge would hand it what the program shows. No bus then.
TEST_F(SessionBusSocket, AnotherUsersSocketIsNoBus) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving the socket to another user needs root";
    const int listening = ListenAt(busPath());
    ASSERT_GE(listening, 0);
    const uid_t other = ::getuid() == 65534 ? 65533 : 65534;
    ASSERT_EQ(::chown(busPath().constData(), other, other), 0);
    ui::NeverStartASessionBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
    ::close(listening);
}

// A plain file of the user's own at the bus's place is no bus either.
TEST_F(SessionBusSocket, AFileThatIsNoSocketIsNoBus) {
    QFile file(QString::fromLocal8Bit(busPath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ui::NeverStartASessionBus();
    EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
}

} // namespace
#endif
