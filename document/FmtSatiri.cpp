/*
 * Cuts the header and field lines of a document into parts by character position and joins parts
 * into lines again. Reading reports no failure: a line too short for a part gives that part empty.
 * FmtAlanGorunumu holds views into a string owned elsewhere, while FmtAlanSatiri holds its own
 * copies, which the mend needs because it changes them. A field line is written by walking its
 * parts in one fixed order, and the same walk compares parts with an existing line. Whether a line
 * needs mending is decided by the limits the reader imposes, so the two must change together.
 */
#include "document/FmtSatiri.h"

// Pads exactly one character: "5" becomes "05", while an empty value stays empty.
QString IkiHane(const QString &deger)
{
    return deger.size() == 1 ? QLatin1Char('0') + deger : deger;
}

// Unlike IkiHane, an empty value becomes "0" here, still one character short of two.
QString kisaysaSifirEkle(const QString &deger)
{
    return deger.size() < 2 ? QLatin1Char('0') + deger : deger;
}

// Puts one "0" before any length but two, so "123" becomes "0123" and an empty value "0".
QString ikiDegilseSifirEkle(const QString &deger)
{
    return deger.size() != 2 ? QLatin1Char('0') + deger : deger;
}

// Both ends count from 1 and are included; a range reaching outside the line is clipped, so 2 to 5
// of "abc" gives "bc". The view is valid only as long as the text behind it.
QStringView konumlarGorunumu(QStringView satir, int ilk, int son)
{
    if (ilk < 1)
        ilk = 1;
    if (son > satir.size())
        son = int(satir.size());
    if (son < ilk)
        return {};
    return satir.mid(ilk - 1, son - ilk + 1);
}

QString konumlar(const QString &satir, int ilk, int son)
{
    return konumlarGorunumu(satir, ilk, son).toString();
}

QStringView koseliAdGorunumu(QStringView satir)
{
    // The first of each bracket counts: a "]" standing before the first "[" means no name, even if
    // another "]" follows.
    const qsizetype ac = satir.indexOf(u'[');
    const qsizetype kapa = satir.indexOf(u']');
    if (ac < 0 || kapa < 0 || kapa < ac)
        return {};
    return satir.mid(ac + 1, kapa - ac - 1);
}

QStringView alanKonumu(QStringView satir, int sira)
{
    // Two characters and a separator make a step of three: sira 0 to 3 start at positions 1, 4, 7
    // and 10.
    const int ilk = 1 + 3 * sira;
    return konumlarGorunumu(satir, ilk, ilk + 1);
}

QStringView veriGorunumu(QStringView satir)
{
    // The first "=X": found by its "=", which the data characters hardly
    // ever hold, with the fast search for one character.
    const QStringView parca = konumlarGorunumu(satir, 17, int(satir.size()) - 2);
    // The range stops two characters short of the line's end, so a "=X" reaching into those two is
    // not found. Searching on from x + 1 lets "==X" give "=" as the data.
    for (qsizetype x = parca.indexOf(u'='); x >= 0 && x + 1 < parca.size(); x = parca.indexOf(u'=', x + 1)) {
        if (parca[x + 1] == u'X')
            return parca.left(x);
    }
    return {};
}

QStringView veriGorunumuSonaKadar(QStringView satir)
{
    // Here the marker may stand at the very end of the line, which veriGorunumu would miss. No
    // marker gives a null view; a marker right at index 16 gives an empty one that is not null.
    if (satir.size() < 17)
        return {};
    const qsizetype son = satir.indexOf(u"=X", 16);
    return son < 0 ? QStringView() : satir.sliced(16, son - 16);
}

QString koseliAd(const QString &satir)
{
    return koseliAdGorunumu(satir).toString();
}

// ---- Header --------------------------------------------------------------------

FmtBasligi FmtBasligi::oku(QStringView satir)
{
    // The separators are skipped unchecked: "12=24=3=T=AB" gives "12", "24", "3", "T" and "AB".
    FmtBasligi b;
    b.tmSayi = konumlarGorunumu(satir, 1, 2).toString();
    b.sutunSayisi = konumlarGorunumu(satir, 4, 5).toString();
    b.surum = konumlarGorunumu(satir, 7, 7).toString();
    b.taraf = konumlarGorunumu(satir, 9, 9).toString();
    b.formAdi = konumlarGorunumu(satir, 11, int(satir.size())).toString();
    return b;
}

QString FmtBasligi::yaz() const
{
    QString s;
    s.reserve(tmSayi.size() + sutunSayisi.size() + surum.size() + taraf.size() + formAdi.size() + 4);
    // Nothing is padded here: a count that is not two characters wide shifts every later part away
    // from where oku looks for it.
    s.append(tmSayi).append(u'=').append(sutunSayisi).append(u'=').append(surum).append(u'=').append(taraf)
        .append(u'=').append(formAdi);
    return s;
}

// ---- Field line --------------------------------------------------------------------

FmtAlanGorunumu FmtAlanGorunumu::oku(QStringView satir, FmtAlanBulgusu *bulgu)
{
    FmtAlanGorunumu a;
    a.basSatir = alanKonumu(satir, 0);
    a.sonSatir = alanKonumu(satir, 1);
    a.basSutun = alanKonumu(satir, 2);
    a.sonSutun = alanKonumu(satir, 3);
    a.harf = konumlarGorunumu(satir, 13, 13);
    a.dizilim = alanDizilimi(satir);

    a.veri = veriGorunumu(satir);
    a.ad = koseliAdGorunumu(satir);

    // The "~" is sought only behind the first "]", so one inside the name is no suffix; without a
    // "]" the whole line is searched. yonEki is set even when nothing follows the "~", so a bare
    // "~" is written back.
    const qsizetype kapa = satir.indexOf(u']');
    const qsizetype isaret = satir.indexOf(u'~', kapa < 0 ? 0 : kapa + 1);
    if (isaret >= 0) {
        a.yonEki = true;
        a.yon = satir.mid(isaret + 1).left(2);
    }

    if (bulgu) {
        *bulgu = FmtAlanBulgusu{};
        for (int i = 0; i < 4; ++i) {
            const int ilk = 1 + 3 * i;
            const qsizetype son = satir.indexOf(u'=', ilk - 1);
            // Takes the number up to its "=" however wide it is: a line starting "001=" gives
            // "001" here but "00" in basSatir.
            bulgu->yazilanSayi[i] = son < 0 ? satir.mid(ilk - 1) : satir.mid(ilk - 1, son - (ilk - 1));
            bulgu->sayiYerinde[i] = konumlarGorunumu(satir, ilk + 2, ilk + 2) == QLatin1String("=");
        }
        const QStringView govde = satir.mid(16);
        // The first "=X=[", found by its "=" with the fast search for one
        // character: every line is read this way when a form is checked.
        qsizetype x = govde.indexOf(u'=');
        while (x >= 0 && !govde.sliced(x).startsWith(u"=X=["))
            x = govde.indexOf(u'=', x + 1);
        // Counted from the start of govde, like x. The last "]" is used, so a name written as
        // "A]B" is reported whole, while ad stops at "A". The test for x + 4 keeps a "]" before
        // the name's start from giving a negative length.
        const qsizetype sonKapa = satir.lastIndexOf(u']') - 16;
        if (x >= 0 && sonKapa >= x + 4) {
            bulgu->isaretVar = true;
            bulgu->yazilanVeri = govde.left(x);
            bulgu->yazilanAd = govde.sliced(x + 4, sonKapa - x - 4);
        }
    }
    return a;
}

namespace {

bool koseliVar(QStringView s) { return s.contains(u'[') || s.contains(u']'); }

// What the mend puts where a character breaks the line.
constexpr char16_t Bosluk = u' ';

// Pads before replacing: "[" becomes "0[" and then "0 ", keeping the width at two.
QString konumOnar(QStringView konum)
{
    if (konum.isEmpty())
        return QStringLiteral("  ");
    QString s = konum.toString();
    if (s.size() == 1)
        s.prepend(u'0');
    for (QChar &c : s)
        if (c == u'[' || c == u']')
            c = Bosluk;
    return s;
}

} // namespace

bool FmtAlanGorunumu::geriOkunur() const
{
    // oku cuts these at fixed places, so any other width would move all that follows. A bracket
    // ahead of the name would be taken for the name's own.
    for (const QStringView konum : {basSatir, sonSatir, basSutun, sonSutun})
        if (konum.size() != 2 || koseliVar(konum))
            return false;
    if (harf.size() != 1 || koseliVar(harf) || dizilim.size() != 1 || koseliVar(dizilim))
        return false;
    // "=X" would end the data early and "]" the name; a "[" in the name does no harm, as the
    // opening one comes first.
    if (koseliVar(veri) || veri.contains(u"=X") || ad.contains(u']'))
        return false;
    return !yonEki || yon.size() <= 2;
}

// Must count exactly what parcalar hands out, since yazilisi slices by it.
qsizetype FmtAlanGorunumu::uzunluk() const
{
    // Five "=" between the six leading parts, "=" before and "=X=[" after the
    // data, "]" after the name.
    qsizetype n = basSatir.size() + sonSatir.size() + basSutun.size() + sonSutun.size() + harf.size()
                  + dizilim.size() + veri.size() + ad.size() + 5 + 1 + 4 + 1;
    if (yonEki)
        n += 1 + yon.size();
    return n;
}

// Hands the parts and separators to f in line order and stops at the first false.
template<typename F>
bool FmtAlanGorunumu::parcalar(F &&f) const
{
    const QStringView esit(u"=");
    const bool tamam = f(basSatir) && f(esit) && f(sonSatir) && f(esit) && f(basSutun) && f(esit) && f(sonSutun)
                       && f(esit) && f(harf) && f(esit) && f(dizilim) && f(esit) && f(veri) && f(QStringView(u"=X=["))
                       && f(ad) && f(QStringView(u"]"));
    if (!tamam || !yonEki)
        return tamam;
    return f(QStringView(u"~")) && f(yon);
}

void FmtAlanGorunumu::yaz(QString &hedef) const
{
    parcalar([&hedef](QStringView p) {
        hedef.append(p);
        return true;
    });
}

bool FmtAlanGorunumu::yazilisi(QStringView satir) const
{
    // Equal lengths keep each slice below within the line, and leave no unmatched tail once all
    // parts agree.
    if (satir.size() != uzunluk())
        return false;
    qsizetype konum = 0;
    return parcalar([&](QStringView p) {
        const bool ayni = satir.sliced(konum, p.size()) == p;
        konum += p.size();
        return ayni;
    });
}

FmtAlanSatiri FmtAlanSatiri::oku(QStringView satir)
{
    return parcalardan(FmtAlanGorunumu::oku(satir));
}

FmtAlanSatiri FmtAlanSatiri::parcalardan(const FmtAlanGorunumu &g)
{
    FmtAlanSatiri a;
    a.basSatir = g.basSatir.toString();
    a.sonSatir = g.sonSatir.toString();
    a.basSutun = g.basSutun.toString();
    a.sonSutun = g.sonSutun.toString();
    a.harf = g.harf.toString();
    a.dizilim = g.dizilim.toString();
    a.veri = g.veri.toString();
    a.ad = g.ad.toString();
    a.yonEki = g.yonEki;
    a.yon = g.yon.toString();
    return a;
}

// The views point into this object's strings: changing or destroying it leaves them dangling.
FmtAlanGorunumu FmtAlanSatiri::gorunum() const
{
    FmtAlanGorunumu g;
    g.basSatir = basSatir;
    g.sonSatir = sonSatir;
    g.basSutun = basSutun;
    g.sonSutun = sonSutun;
    g.harf = harf;
    g.dizilim = dizilim;
    g.veri = veri;
    g.ad = ad;
    g.yonEki = yonEki;
    g.yon = yon;
    return g;
}

FmtAlanSatiri FmtAlanSatiri::onarilmis() const
{
    if (gorunum().geriOkunur())
        return *this;
    FmtAlanSatiri a = *this;
    // Each position two characters wide; one that held no number holds
    // none after the mend either, so a line that stopped the opening of the
    // table stops it again at the same place.
    for (QString *konum : {&a.basSatir, &a.sonSatir, &a.basSutun, &a.sonSutun})
        if (konum->size() != 2 || koseliVar(*konum))
            *konum = konumOnar(*konum);
    if (a.harf.size() != 1 || koseliVar(a.harf))
        a.harf = QStringLiteral("H");
    // Every reader takes any layout but "D" for the horizontal one.
    if (a.dizilim.size() != 1 || koseliVar(a.dizilim))
        a.dizilim = QStringLiteral("Y");
    // Each character is replaced by one space, so the length stays: "A=XB" becomes "A XB". No new
    // "=X" can arise from that, so one pass is enough.
    for (qsizetype i = 0; i < a.veri.size(); ++i) {
        const QChar c = a.veri[i];
        if (c == u'[' || c == u']' || (c == u'=' && i + 1 < a.veri.size() && a.veri[i + 1] == u'X'))
            a.veri[i] = Bosluk;
    }
    a.ad.replace(u']', Bosluk);
    if (a.yonEki)
        a.yon.truncate(2);
    return a;
}

QString geriOkunurSatir(const FmtAlanGorunumu &a)
{
    QString s;
    // Parts that read back are written straight from the views; only a mend pays for copies.
    if (a.geriOkunur()) {
        s.reserve(a.uzunluk());
        a.yaz(s);
        return s;
    }
    return FmtAlanSatiri::parcalardan(a).onarilmis().yaz();
}

QString FmtAlanSatiri::yaz() const
{
    const FmtAlanGorunumu g = gorunum();
    QString s;
    s.reserve(g.uzunluk());
    g.yaz(s);
    return s;
}
