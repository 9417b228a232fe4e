#pragma once

// The files and folders of an account's data on this computer are the person's alone: folders 0700 and files
// 0600, whatever the umask, and whatever an older run left. Their names and contents hold the person's e-mail
// address and records, and other users of the computer have no business reading them.

#include <QString>

namespace yorvane::LocalPrivateFiles {

// Makes `folder` (with its missing parents) and narrows it to its owner. Inside the folder of account data
// (LocalDataScope::usersDirectory()) every level up to that folder is narrowed too, since a scope folder's
// name is an e-mail address. False when the folder could not be made.
bool makeFolder(const QString& folder);

// Creates `file` empty and owner-only when it is missing; SQLite gives the files it keeps beside a database
// (-wal, -shm, -journal) the database file's mode, and an empty file is an empty database.
void createFile(const QString& file);

// Takes every permission of group and others from `file` and from SQLite's companions of it, where they
// exist.
void narrowFile(const QString& file);

} // namespace yorvane::LocalPrivateFiles
