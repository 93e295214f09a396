#pragma once

#include "scan/Hizalama.h"
#include "scan/OkumaFormu.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarama {

// What stands in the record for a character position with no mark and for
// one with two or more marks: the reader's own convention by default.
struct OkumaAyarlari
{
    QChar bos = u' ';
    QChar coklu = u'*';
};

enum class BalonDurumu : quint8 {
    Bos,       // empty (a stray or an erasure counts as empty)
    Dolu,      // marked
    Supheli,   // between the sheet's empty and marked levels: read, but doubtful
};

// One character position as read: every bubble's level and state, and the
// character it gives.
struct KarakterOkumasi
{
    QChar karakter;
    int isaretSayisi = 0;
    bool supheli = false;
    QList<float> duzeyler;          // mark level of each bubble (0 empty, 1 full)
    QList<BalonDurumu> durumlar;
};

struct SayfaOkumasi
{
    Hizalama hizalama;
    QString kayit;                  // empty when the page could not be aligned
    double esik = 0;                // the sheet's threshold between empty and marked
    QList<QList<KarakterOkumasi>> alanlar;   // per field, per position
    // "FIELD position k: ..." for every double and doubtful position.
    QStringList ikiliIsaretler;
    QStringList supheliIsaretler;

    bool okundu() const { return hizalama.tamam; }
};

// Reads one page: aligns it, measures every bubble of every field against
// the sheet's own paper and ink (less the ink of the character printed in
// it), finds the sheet's threshold at the widest gap between the empty and
// the marked levels, and builds the record in the reader's order. A page
// that does not align gives no record and says why.
SayfaOkumasi sayfaOku(const QImage &resim, const OkumaFormu &form, const OkumaAyarlari &ayar = {});

// The sheet's threshold from its bubbles' mark levels: the middle of the
// widest gap between neighbouring levels in the band where empty turns into
// marked; a sheet with no clear gap falls back to the middle of that band.
double esikBul(QList<float> duzeyler);

} // namespace tarama
