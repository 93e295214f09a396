#include "sheet/FmtSatirlari.h"

#include "sheet/SayfaGeometrisi.h"
#include "document/FmtDocument.h"
#include "document/FmtSatiri.h"
#include "document/Sayi.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

bool ikinciYon(const QString &yon, int sira) { return yon.size() > sira && yon[sira] == u'2'; }

// A cell count times the pitch, kept inside int: the record may hold any
// integer the strict conversion accepts, and a pixel value must never wrap.
int piksel(long long hucre)
{
    const long long p = hucre * geo::Adim;
    return int(std::clamp<long long>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

FmtSatiri yuklenenSatir(const QString &satir)
{
    // Positions, name and direction as every reader of a field line takes
    // them; the data characters by the design's rule, veriGorunumuSonaKadar:
    // a line cut inside its "=X=[" marker keeps the characters before it,
    // which the write-back writes with the marker whole.
    const FmtAlanSatiri a = FmtAlanSatiri::oku(satir);
    FmtSatiri s;
    s[FsBasSatir] = a.basSatir;
    s[FsSonSatir] = a.sonSatir;
    s[FsBasSutun] = a.basSutun;
    s[FsSonSutun] = a.sonSutun;
    s[FsHarf] = a.harf;
    s[FsDuzen] = a.dizilim;
    s[FsVeri] = veriGorunumuSonaKadar(satir).toString();
    s[FsYon] = a.yon;
    s[FsAd] = a.ad;
    return s;
}

QString yuklenenVeri(const QString &satir) { return veriGorunumuSonaKadar(satir).toString(); }

QRect yuklenenDikdortgen(const FmtSatiri &s, int tmSayi, bool tmSolda)
{
    // Converted in column order, so the first bad one is the one reported.
    const long long basSatir = StrToInt(s[FsBasSatir]);
    const long long sonSatir = StrToInt(s[FsSonSatir]);
    const long long basSutun = StrToInt(s[FsBasSutun]);
    const long long sonSutun = StrToInt(s[FsSonSutun]);

    // The row value of the top edge and the column value of the left edge: a
    // field read from the bottom (or from the right) starts at its far edge.
    const long long r = ikinciYon(s[FsYon], 0) ? sonSatir : basSatir;
    const long long c = ikinciYon(s[FsYon], 1) ? sonSutun : basSutun;

    const int ust = tmSolda ? piksel(tmSayi - r) : piksel(r - 1);
    const int sol = tmSolda ? piksel(c) : piksel(51 - c);
    const int yukseklik = piksel(std::llabs(basSatir - sonSatir) + 1);
    const int genislik = piksel(std::llabs(basSutun - sonSutun) + 1);
    return QRect(sol, ust, genislik, yukseklik);
}

QString geriYazimSatiri(FmtSatiri &s, const QRect &alan, int tmSayi, bool tmSolda)
{
    // Screen numbers, rows from the top and columns from the left; the
    // rectangle is unscrolled, so there is no scroll position to add.
    int basSatir = geo::kes(alan.top()) + 1;
    int sonSatir = geo::kes(alan.top() + alan.height());
    int basSutun = geo::kes(alan.left());
    int sonSutun = geo::kes(alan.left() + alan.width()) - 1;

    // Start and end follow the reading order the field's direction gives.
    if (ikinciYon(s[FsYon], 0))
        std::swap(basSatir, sonSatir);
    if (ikinciYon(s[FsYon], 1))
        std::swap(basSutun, sonSutun);

    // The reader's numbering: rows from the bottom beside a left strip,
    // columns from the strip beside a right one.
    if (tmSolda) {
        basSatir = geo::fmtSatiri(basSatir, tmSayi, true);
        sonSatir = geo::fmtSatiri(sonSatir, tmSayi, true);
    } else {
        basSutun = geo::seritSutunu(basSutun, false);
        sonSutun = geo::seritSutunu(sonSutun, false);
    }

    // A field loaded far off the sheet may have a number the line's two
    // places cannot hold ("-53", "104"): written whole it would shift every
    // later part and the next opening would read another field. It is held
    // at the nearest number that fits; the checks name the field as off the
    // sheet all the same.
    const auto ikiYere = [](int n) { return IkiHane(QString::number(std::clamp(n, -9, 99))); };
    s[FsBasSatir] = ikiYere(basSatir);
    s[FsSonSatir] = ikiYere(sonSatir);
    s[FsBasSutun] = ikiYere(basSutun);
    s[FsSonSutun] = ikiYere(sonSutun);

    FmtAlanSatiri a;
    a.basSatir = s[FsBasSatir];
    a.sonSatir = s[FsSonSatir];
    a.basSutun = s[FsBasSutun];
    a.sonSutun = s[FsSonSutun];
    a.harf = s[FsHarf];
    a.dizilim = s[FsDuzen];
    a.veri = s[FsVeri];
    a.ad = s[FsAd];
    // The write-back always keeps the direction, also an empty one.
    a.yonEki = true;
    a.yon = s[FsYon];
    // Parts that would not read back (a letter or layout missing from a
    // short line, a "[" in the data) are written mended, and the record
    // holds what was written: opening and closing the design again writes
    // the same line.
    if (a.gorunum().geriOkunur())
        return a.yaz();
    const FmtAlanSatiri onarilan = a.onarilmis();
    s[FsHarf] = onarilan.harf;
    s[FsDuzen] = onarilan.dizilim;
    s[FsVeri] = onarilan.veri;
    s[FsAd] = onarilan.ad;
    s[FsYon] = onarilan.yon;
    return onarilan.yaz();
}

QStringList geriYazim(TasarimVerisi &veri, const std::function<QRect(int)> &alanDikdortgeni, int tmSayi,
                      bool tmSolda)
{
    QStringList metin{veri.baslik()};
    for (int n = 1; n <= veri.AlanSayisi; ++n) {
        if (!veri.canli(n))
            continue;
        // A live record without a live area (its picture could not be made)
        // has no rectangle to write; leaving it out beats inventing one.
        const QRect alan = alanDikdortgeni(n);
        if (alan.isNull())
            continue;
        metin.append(geriYazimSatiri(veri.satir(n), alan, tmSayi, tmSolda));
    }
    return metin;
}

// The reader reads a field's rows and columns from its start towards its end,
// whatever the line's "~" says: the direction is only ours, for the design.
// So the direction follows the numbers. A line saved from the main window
// carries none; a line edited by another program may carry one its numbers
// contradict (a field read from the bottom that says "top to bottom"). Either
// way the field is placed on the cells the reader reads, printed in its
// order and written back with the same numbers. Where start and end are the
// same row (or column) both orders read alike, and what the line says stays;
// a field in the usual order keeps an empty direction.
void yonuSayilardanBul(FmtSatiri &s, int tmSayi, bool tmSolda)
{
    const int ilkSatir = geo::fmtSatiri(StrToInt(s[FsBasSatir]), tmSayi, tmSolda);
    const int sonSatir = geo::fmtSatiri(StrToInt(s[FsSonSatir]), tmSayi, tmSolda);
    const int ilkSutun = geo::seritSutunu(StrToInt(s[FsBasSutun]), tmSolda);
    const int sonSutun = geo::seritSutunu(StrToInt(s[FsSonSutun]), tmSolda);
    const auto uymuyor = [&s](int sira, int ilk, int son) {
        return ilk != son && ikinciYon(s[FsYon], sira) != (ilk > son);
    };
    const bool satirUymuyor = uymuyor(0, ilkSatir, sonSatir);
    const bool sutunUymuyor = uymuyor(1, ilkSutun, sonSutun);
    if (!satirUymuyor && !sutunUymuyor)
        return;
    QString &yon = s[FsYon];
    // Both characters are written, the missing one as "1", as the field
    // line dialog writes them.
    while (yon.size() < 2)
        yon += u'1';
    if (satirUymuyor)
        yon[0] = ilkSatir > sonSatir ? u'2' : u'1';
    if (sutunUymuyor)
        yon[1] = ilkSutun > sonSutun ? u'2' : u'1';
}
