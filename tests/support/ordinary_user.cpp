// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// An ordinary user for the tests that run as root, whom file modes and process limits do not bind.
#include "ordinary_user.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

// The real user ids of the processes running now (the id a limit on processes counts them by).
QSet<uid_t> usersRunning() {
    QSet<uid_t> users;
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& process : processes) {
        QFile status(QStringLiteral("/proc/%1/status").arg(process));
        if (!status.open(QIODevice::ReadOnly)) {
            continue;  // not a process, or one that has ended
        }
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Uid:")) {
                bool number = false;
                const uint id = line.mid(4).simplified().split(' ').value(0).toUInt(&number);
                if (number) {
                    users.insert(id);
                }
                break;
            }
        }
    }
    return users;
}

}  // namespace

bool OrdinaryUser::needed() {
    return ::geteuid() == 0;
}

OrdinaryUser::OrdinaryUser() {
    if (!needed()) {
        return;
    }
    // Above the ids Debian gives to accounts and apart for each test process, so that tests running side by
    // side rarely meet; checked against the processes running all the same.
    const QSet<uid_t> running = usersRunning();
    const uid_t first = 61000 + uid_t(::getpid() % 20000);
    for (uid_t id = first; id < first + 1000; ++id) {
        if (!running.contains(id)) {
            m_id = id;
            return;
        }
    }
}

bool OrdinaryUser::own(const QString& path) const {
    const QByteArray name = QFile::encodeName(path);
    return valid() && ::chown(name.constData(), m_id, m_id) == 0 && ::chmod(name.constData(), 0700) == 0;
}

QStringList OrdinaryUser::command(const QString& program, const QStringList& arguments,
                                  int processLimit) const {
    QStringList command{QStringLiteral("--reuid=%1").arg(m_id), QStringLiteral("--regid=%1").arg(m_id),
                        QStringLiteral("--clear-groups"), QStringLiteral("--")};
    if (processLimit > 0) {
        command << QStringLiteral("prlimit") << QStringLiteral("--nproc=%1").arg(processLimit)
                << QStringLiteral("--");
    }
    return command << program << arguments;
}
