#pragma once

#include "document/SayfaNotlari.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The notes file beside a form: what the printed sheet shows beyond the
// fields, kept out of the form file (the reader reads that file byte for
// byte). UTF-8 JSON, versioned, naming the form bytes it was written with
// (SHA-256), so a notes file left behind by a form another program changed is
// recognised. A field's notes are stored under its line number with its name,
// so they are found again after reopening and a mismatch is noticed.

// The version this program writes and reads.
inline constexpr int NotDosyasiSurumu = 1;
// A larger file is not read: no sheet has that many notes, and reading it
// would only hold the form up.
inline constexpr qint64 NotDosyasiEnBuyuk = 4 * 1024 * 1024;

// "SINAV.FMT" -> "SINAV.vmnot" in the same folder.
QString notDosyasiAdi(const QString &fmtDosyasi);
// Where a notes file that cannot be read is kept before a save replaces it.
QString notDosyasiYedegi(const QString &fmtDosyasi);

// What reading a notes file gave.
struct NotOkumasi
{
    SayfaNotlari notlar;
    // The notes file's path.
    QString dosya;
    // A file lay there (even if nothing of it could be used).
    bool dosyaVar = false;
    // Nothing of the file could be used (unreadable, broken, another version).
    bool tumuYokSayildi = false;
    // Written for other bytes of the form (the form was changed elsewhere).
    bool eski = false;
    // Something of the file was left out (a value of the wrong kind, an
    // entry, a key this program does not know, a field the form lacks): a
    // save would drop it, so the file is first kept whole as
    // notDosyasiYedegi(). True also when none of it could be used.
    bool eksikOkundu = false;
    // What was ignored or changed, one sentence each, in the user's words.
    QStringList notlarinSorunlari;

    // The message for the user, naming the file and what was ignored; empty
    // when the file was read whole or there is none.
    QString mesaj() const;
};

// The notes file's bytes for a form whose text is `satirlar` and whose file
// bytes are `fmtBaytlari`. Picture paths inside `klasor` (the form's folder)
// are written relative to it, others as they are. Only fields with notes beyond the defaults are
// written, and only those whose line the text has.
QByteArray notMetniniKodla(const SayfaNotlari &notlar, const QByteArray &fmtBaytlari, const QStringList &satirlar,
                           const QString &klasor);

// Reads notes file bytes for that form. Never throws: what cannot be used is
// left out (the defaults stand in) and named in notlarinSorunlari. Relative
// picture paths are taken from `klasor`.
NotOkumasi notMetniniOku(const QByteArray &json, const QByteArray &fmtBaytlari, const QStringList &satirlar,
                         const QString &klasor);

// Reads the notes file of the form at fmtDosyasi (whose text was just read as
// `satirlar`). A missing notes file gives the defaults and no message. Never
// throws.
NotOkumasi formunNotlariniOku(const QString &fmtDosyasi, const QStringList &satirlar);

// Saves the form and its notes file as a pair: the form first, then the notes
// file (or, for notes that are all defaults, the old notes file is removed).
// Each file is replaced only when written whole. Should the second step fail,
// the notes file on disk still names the form bytes it was written with, so
// the next opening recognises it as left over. A notes file of which
// anything could not be read (judged against the form on disk, which it was
// written for) is kept as notDosyasiYedegi() before it is replaced or
// removed: a copy before the form is touched when part of it was read, the
// file itself moved aside when none of it could be. A save that drops
// nothing writes no backup.
// A picture outside the form's folder is first copied into it (see
// NotResimleri.h) and the notes file names the copy relatively; one that
// cannot be copied keeps its full path and is named in the result, the save
// going on all the same.
// Throws FmtError; the text is encoded before anything is touched.
struct NotluKayit
{
    // The notes as written: each picture copied is named by its copy.
    SayfaNotlari notlar;
    // The pictures that could not be copied, one sentence each.
    QStringList resimSorunlari;

    // The warning for the user; empty when every picture travels along.
    QString mesaj() const;
};
NotluKayit formuNotlariylaYaz(const QString &fmtDosyasi, const QStringList &satirlar, const SayfaNotlari &notlar);
