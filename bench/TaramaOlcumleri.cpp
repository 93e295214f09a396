/*
 * Measures how well and how fast filled sheets are read. Random marks are drawn on a generated
 * form, the picture is distorted and read back, and the record is compared with the text the marks
 * stand for. The three accuracy figures draw on one set of totals, computed on first use by worker
 * threads and then kept, so their samplers only look numbers up. The speed figure works apart from
 * them, on a single JPEG held in memory, and compares decoding and reading with decoding alone.
 */
#include "bench/TaramaOlcumleri.h"

#include "scan/OkumaFormu.h"
#include "scan/SayfaOkuma.h"
#include "support/TaramaUretici.h"

#include <QBuffer>
#include <QtConcurrent/QtConcurrentMap>

#include <cstdio>
#include <memory>
#include <random>

namespace {

using namespace taramaUretici;

constexpr int SayfaSayisi = 500;
constexpr double IzinVerilenYanlis = 0.0005;   // 99.95 % of the characters right

// A 60-row form as exam centres use them: a student number read down its
// columns, two blocks of forty answers read along their rows.
const QStringList FormSatirlari = {
    QStringLiteral("60=48=3=T=DENEME"),
    QStringLiteral("50=59=02=11=H=D=0123456789=X=[NUMARA]"),
    QStringLiteral("05=44=14=18=H=Y=ABCDE=X=[CEVAP1]"),
    QStringLiteral("44=05=26=22=H=Y=ABCDE=X=[CEVAP2]"),
};

struct Sonuc
{
    // For one sheet these describe its 90 places, and the totals add them up field by field.
    // bosVeCift counts the places drawn with no mark or two, and bulunmayan those among them that
    // were read as something else.
    qint64 karakter = 0;
    qint64 yanlis = 0;
    qint64 bosVeCift = 0;
    qint64 bulunmayan = 0;
    qint64 supheszYanlis = 0;   // wrong characters on sheets that reported nothing doubtful
    int supheliSayfa = 0;
    int okunmayan = 0;
};

// One field's positions: for every position, the (row, column) of each of
// its bubbles in data order, in the reader's numbers.
struct Konum
{
    // x holds the row and y the column, the reverse of the usual picture coordinates.
    QList<QPoint> balonlar;
};

QList<QList<Konum>> konumlar()
{
    QList<QList<Konum>> alanlar;
    for (qsizetype n = 1; n < FormSatirlari.size(); ++n) {
        const QString &s = FormSatirlari[n];
        // The numbers are taken from fixed offsets, which works only while each is written with
        // two digits.
        const int r1 = s.mid(0, 2).toInt(), r2 = s.mid(3, 2).toInt();
        const int c1 = s.mid(6, 2).toInt(), c2 = s.mid(9, 2).toInt();
        const bool dikey = s.at(14) == u'D';
        // A range may run backwards. The last field goes from row 44 to 05 and column 26 to 22, so
        // its first place is row 44 and its "A" is in column 26.
        const int rAdim = r2 >= r1 ? 1 : -1, cAdim = c2 >= c1 ? 1 : -1;
        QList<Konum> alan;
        // A field read down its columns has one place per column and one bubble per row, the
        // others the reverse. The number field gives 10 places of 10 bubbles, an answer block 40
        // places of 5.
        const int konumSayisi = dikey ? std::abs(c2 - c1) + 1 : std::abs(r2 - r1) + 1;
        const int balonSayisi = dikey ? std::abs(r2 - r1) + 1 : std::abs(c2 - c1) + 1;
        for (int p = 0; p < konumSayisi; ++p) {
            Konum k;
            for (int b = 0; b < balonSayisi; ++b)
                k.balonlar.append(dikey ? QPoint(r1 + b * rAdim, c1 + p * cAdim) : QPoint(r1 + p * rAdim, c1 + b * cAdim));
            alan.append(k);
        }
        alanlar.append(alan);
    }
    return alanlar;
}

// Must agree with the characters in FormSatirlari, one per bubble. The index counts fields from 0,
// without the heading.
QString veri(qsizetype alan) { return alan == 0 ? QStringLiteral("0123456789") : QStringLiteral("ABCDE"); }

// One sheet: marks chosen at random (mostly one per position, some blank,
// some double, dark or lighter, a little off-centre, now and then an
// erasure), moderate distortion, read back and compared.
Sonuc sayfaDene(int tohum, const Form &f, const OkumaFormu &form, const QList<QList<Konum>> &alanlar)
{
    // Each sheet has its own generator, seeded from its number alone (sheet 0 with 17, sheet 1
    // with 7936), so the marks do not depend on which thread takes which sheet. An added or
    // removed draw changes all those after it.
    std::mt19937 r(quint32(tohum) * 7919u + 17u);
    auto arasi = [&r](double a, double b) { return std::uniform_real_distribution<double>(a, b)(r); };
    QList<Isaret> isaretler;
    QString beklenen;
    Sonuc s;
    for (qsizetype a = 0; a < alanlar.size(); ++a)
        for (const Konum &k : alanlar[a]) {
            const double secim = arasi(0, 1);
            // A draw of 0.03 leaves the place blank, 0.07 gives two marks and 0.5 one, so about
            // one place in ten is not a plain answer.
            const int adet = secim < 0.05 ? 0 : secim < 0.10 ? 2 : 1;
            QList<int> secilen;
            // Draws again until the bubbles differ, which needs at least as many bubbles as marks.
            while (secilen.size() < adet) {
                const int b = std::uniform_int_distribution<int>(0, int(k.balonlar.size()) - 1)(r);
                if (!secilen.contains(b))
                    secilen.append(b);
            }
            for (int b : secilen) {
                Isaret i;
                i.satir = k.balonlar[b].x();
                i.sutun = k.balonlar[b].y();
                i.koyuluk = arasi(0.55, 0.95);
                i.kayma = QPointF(arasi(-1.2, 1.2), arasi(-1.2, 1.2));
                i.yaricap = arasi(5.5, 6.8);
                isaretler.append(i);
            }
            // Now and then an erased mark on another bubble of the place:
            // a trace of pencil that is no mark.
            if (arasi(0, 1) < 0.04) {
                const int b = std::uniform_int_distribution<int>(0, int(k.balonlar.size()) - 1)(r);
                // A trace that would fall on a marked bubble is dropped. The expected text stays
                // as it is, so a reader that takes the trace for a mark is counted wrong.
                if (!secilen.contains(b)) {
                    Isaret i;
                    i.satir = k.balonlar[b].x();
                    i.sutun = k.balonlar[b].y();
                    i.koyuluk = arasi(0.05, 0.12);
                    isaretler.append(i);
                }
            }
            // A blank is expected as a space and a double as an asterisk. The characters follow
            // the order of fields and places, and the comparison below relies on the record having
            // the same order.
            beklenen += adet == 0 ? QChar(u' ') : adet == 2 ? QChar(u'*') : veri(a).at(secilen.first());
            if (adet != 1)
                ++s.bosVeCift;
        }
    Bozulma b;
    b.aci = arasi(-3, 3);
    b.olcek = arasi(0.97, 1.03);
    b.kaymaMm = QPointF(arasi(-5, 5), arasi(-5, 5));
    b.gurultu = arasi(0, 12);
    b.bulaniklik = arasi(0, 1.2);
    b.jpegKalitesi = std::uniform_int_distribution<int>(70, 90)(r);
    b.kenarMm = 8;
    const QImage tarama = boz(doluSayfa(f, isaretler, 150), b, quint32(tohum));
    // The local image bears the name of the namespace. This compiles because a name before :: is
    // never looked up as a variable.
    const tarama::SayfaOkumasi o = tarama::sayfaOku(tarama, form);
    s.karakter = beklenen.size();
    if (!o.okundu()) {
        std::printf("sheet %d not read: %s\n", tohum, qPrintable(o.hizalama.neden));
        // An unread sheet counts all its characters as wrong and all its blanks and doubles as
        // missed. It adds nothing to supheszYanlis, which is about sheets that were read.
        s.okunmayan = 1;
        s.yanlis = s.karakter;
        s.bulunmayan = s.bosVeCift;
        return s;
    }
    const bool supheli = !o.supheliIsaretler.isEmpty();
    s.supheliSayfa = supheli ? 1 : 0;
    for (qsizetype i = 0; i < beklenen.size(); ++i) {
        // A record that ends early is wrong at every place it lacks.
        const bool yanlis = i >= o.kayit.size() || o.kayit.at(i) != beklenen.at(i);
        if (!yanlis)
            continue;
        ++s.yanlis;
        if (!supheli)
            ++s.supheszYanlis;
        if (beklenen.at(i) == u' ' || beklenen.at(i) == u'*')
            ++s.bulunmayan;
    }
    return s;
}

const Sonuc &dogruluk()
{
    // The first call reads all the sheets and later ones return the stored totals. Initialising a
    // local static happens once, even if several threads call.
    static const Sonuc toplam = [] {
        const QStringList fmt = FormSatirlari;
        const Form f = formKur(fmt);
        const OkumaFormu form = tarama::okumaFormuKur(fmt);
        const QList<QList<Konum>> alanlar = konumlar();
        QList<int> tohumlar;
        for (int i = 0; i < SayfaSayisi; ++i)
            tohumlar.append(i);
        // Blocks until every sheet is done, so the lambda may refer to the locals above. The
        // threads share the form and the positions and only read them.
        const QList<Sonuc> sonuclar = QtConcurrent::blockingMapped(
            tohumlar, [&](int t) { return sayfaDene(t, f, form, alanlar); });
        Sonuc t;
        for (const Sonuc &s : sonuclar) {
            t.karakter += s.karakter;
            t.yanlis += s.yanlis;
            t.bosVeCift += s.bosVeCift;
            t.bulunmayan += s.bulunmayan;
            t.supheszYanlis += s.supheszYanlis;
            t.supheliSayfa += s.supheliSayfa;
            t.okunmayan += s.okunmayan;
        }
        std::printf("reading %d generated sheets: %lld characters, %lld wrong (%.3f %% right), %d sheets unread, "
                    "%d with doubtful marks\n",
                    SayfaSayisi, t.karakter, t.yanlis, 100.0 * double(t.karakter - t.yanlis) / double(t.karakter),
                    t.okunmayan, t.supheliSayfa);
        std::fflush(stdout);
        return t;
    }();
    return toplam;
}

// A 300-dpi A4 scan of a filled sheet as a JPEG file, the usual output of a
// scanner's batch.
struct A4Tarama
{
    QByteArray jpeg;
    OkumaFormu form;
    A4Tarama()
    {
        const Form f = formKur(FormSatirlari);
        form = tarama::okumaFormuKur(FormSatirlari);
        // The single mark lies in the first answer block: row 10 is its sixth place and column 15
        // its second bubble, a "B". The other places stay empty.
        Isaret i;
        i.satir = 10;
        i.sutun = 15;
        const QImage resim = boz(doluSayfa(f, {i}, 300), {1.0, 1.0, QPointF(2, 3), false, 4, 0.5, 0}, 1);
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        resim.save(&b, "JPG", 85);
    }
};

} // namespace

QList<Olcum> taramaOlcumleri()
{
    // Shared, because the samplers run after this function has returned. Both timed samplers store
    // into the same image, so each also pays for releasing the previous one.
    auto a4 = std::make_shared<A4Tarama>();
    auto cozulen = std::make_shared<QImage>();
    QList<Olcum> o;
    // 500 sheets of 90 characters are 45000, of which 22.5 may be wrong: 22 meet the target and 23
    // do not. One sample is enough, since the totals no longer change.
    o.append({QStringLiteral("read: wrong characters, 500 sheets"), QStringLiteral("0.05 % of the characters"),
              [] { return double(dogruluk().karakter) * IzinVerilenYanlis; },
              [] { return double(dogruluk().yanlis); }, 1.0, QStringLiteral("ch"), 1});
    // With a target of 0 a single miss is over it. The floor only gives the ratio its scale.
    o.append({QStringLiteral("read: blanks and doubles missed"), QStringLiteral("blanks and doubles"),
              [] { return double(dogruluk().bosVeCift); }, [] { return double(dogruluk().bulunmayan); }, 0.0,
              QStringLiteral("ch"), 1});
    o.append({QStringLiteral("read: wrong on sheets without doubt"), QStringLiteral("characters"),
              [] { return double(dogruluk().karakter); }, [] { return double(dogruluk().supheszYanlis); }, 0.0,
              QStringLiteral("ch"), 1});
    // Reading decodes the file too, so a target of 2 lets the reading itself take as long as the
    // decoding. The empty first argument means there is nothing to prepare.
    o.append({QStringLiteral("read a 300-dpi A4 JPEG page"), QStringLiteral("decode the JPEG alone"),
              sureOlc({}, [a4, cozulen] { *cozulen = QImage::fromData(a4->jpeg, "JPG"); }),
              sureOlc({}, [a4, cozulen] {
                  *cozulen = QImage::fromData(a4->jpeg, "JPG");
                  const tarama::SayfaOkumasi s = tarama::sayfaOku(*cozulen, a4->form);
                  if (!s.okundu())
                      std::printf("the 300-dpi page was not read: %s\n", qPrintable(s.hizalama.neden));
              }),
              2.0});
    return o;
}
