#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace dw {

// Passwords of online calendars in the system keyring (the Secret Service
// on Linux) through QtKeychain. Nothing is ever written to a file of the
// program's: where no keyring runs, every call fails and says so, and the
// callers ask for the password instead (the desktop keeps it in memory for
// the session, the command-line tool takes a file or DATEWRIGHT_PASSWORD).

// The keyring entry of a user name at a calendar URL.
QString KeyringKey(const QString& url, const QString& user);

struct KeyringAnswer {
    bool ok = false;
    QString password;      // ok: the stored password
    bool missing = false;  // not ok because nothing is stored under the key
    QString problem;       // not ok: why, one sentence
};

// Each waits for the keyring in a local event loop.
KeyringAnswer ReadKeyringPassword(const QString& key);
bool WriteKeyringPassword(const QString& key, const QString& password, QString* problem = nullptr);
bool DeleteKeyringPassword(const QString& key, QString* problem = nullptr);

// Asks the keyring without waiting: `done` is called from the event loop,
// not at all when `context` is gone by then.
void ReadKeyringPasswordLater(const QString& key, QObject* context,
                              std::function<void(const KeyringAnswer&)> done);
void DeleteKeyringPasswordLater(const QString& key, QObject* context);
void WriteKeyringPasswordLater(const QString& key, const QString& password, QObject* context,
                               std::function<void(bool ok, const QString& problem)> done);

}  // namespace dw
