// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Varnokel developers
// An ordinary user for the tests that run as root, whom file modes and process limits do not bind.
#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>

/// A user id that no process on this machine runs as, for running a program as an ordinary user when the
/// tests run as root: a file of mode 000 is then unreadable to it, and a limit on its processes counts the
/// program's own alone. Programs run as it through setpriv and prlimit (util-linux), with no groups.
class OrdinaryUser {
  public:
    /// True when the tests run as root and so need an ordinary user to see what such a user sees.
    static bool needed();

    /// Picks the user id; valid() when the tests run as root and one was found.
    OrdinaryUser();
    bool valid() const { return m_id != 0; }
    uid_t id() const { return m_id; }

    /// Gives the folder `path` to this user (owner and group), mode 0700; false if it cannot.
    bool own(const QString& path) const;

    /// setpriv's arguments that run `program` with `arguments` as this user; with `processLimit` above 0,
    /// allowed that many processes and threads in all (RLIMIT_NPROC), its own first thread included.
    /// The program to start is "setpriv".
    QStringList command(const QString& program, const QStringList& arguments, int processLimit = 0) const;

  private:
    uid_t m_id = 0;
};
