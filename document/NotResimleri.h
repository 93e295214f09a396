#pragma once

#include "document/SayfaNotlari.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The pictures of a form's notes travel with the form: one that lies outside
// the form's folder is copied into it on save, so the folder copied to
// another computer still shows its logo. Copying rather than embedding the
// picture in the notes file keeps that file small, readable and within its
// size bound, and leaves the picture a file the user can see and replace.

// The bound of a picture's bytes, as the sheet's picture reader has it: a
// file larger than that could not be drawn either, so it is not copied.
inline constexpr qint64 NotResmiEnBuyukBayt = 32 * 1024 * 1024;

// The bytes of a picture file the notes name, or why not (in the user's
// words, in `sorun`). The path is whatever a notes file says, so it may be a
// named pipe, a device or a file of gigabytes: it is opened without waiting
// and looked at before a byte is read, and only a regular file within
// NotResmiEnBuyukBayt is read. Never blocks and never throws.
std::optional<QByteArray> notResmiBaytlari(const QString &yol, QString *sorun);

// `yol` (a full, clean path) lies inside `klasor` or one of its folders.
bool klasorunIcinde(const QString &yol, const QString &klasor);

// One copy a save writes beside the form.
struct ResimKopyasi
{
    QString kaynak;   // the picture the notes named
    QString hedef;    // its copy in the form's folder
    QByteArray baytlar;
};

// What bringing the pictures beside the form gives.
struct ResimTasimasi
{
    // The notes with each picture copied (or to be) named by its copy.
    SayfaNotlari notlar;
    // The files still to write; a copy already there with the same bytes is
    // named without being written again.
    QList<ResimKopyasi> kopyalar;
    // Each picture that could not be copied and why, one sentence each; it
    // keeps the path it had.
    QStringList sorunlar;
};

// Works out the copies for a form saved in `klasor`. Each picture outside it
// goes into it under its own file name; a name taken by a different file
// (or in `ayrilmis`, the form's own files) gets a free one ("logo-2.png"). A
// picture is read only when it is a regular file within
// NotResmiEnBuyukBayt, without waiting on anything else. Writes nothing and
// never throws.
ResimTasimasi resimleriYaninaAl(const SayfaNotlari &notlar, const QString &klasor, const QStringList &ayrilmis);
