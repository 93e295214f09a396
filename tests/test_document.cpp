#include "document/Denetim.h"
#include "document/FmtDocument.h"
#include "document/FmtDosyasi.h"
#include "document/FmtError.h"
#include "document/Sayi.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A table row from its ten cells (missing cells are empty).
TabloSatiri satir(const QStringList &hucreler)
{
    TabloSatiri h;
    for (int i = 0; i < TabloSutunSayisi && i < hucreler.size(); ++i)
        h.setHucre(i, hucreler[i]);
    return h;
}

QStringList hucreler(const TabloSatiri &h)
{
    QStringList sonuc;
    for (int i = 0; i < TabloSutunSayisi; ++i)
        sonuc << h[i];
    return sonuc;
}

// The message of the FmtError that f throws, or a note that it threw none.
template<typename F>
QString hataMesaji(F &&f)
{
    try {
        f();
    } catch (const FmtError &e) {
        return e.mesaj();
    }
    return QStringLiteral("<no error>");
}

QByteArray dosyaBaytlari(const QString &ad)
{
    QFile f(ad);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

void dosyaYaz(const QString &ad, const QByteArray &baytlar)
{
    QFile f(ad);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(baytlar), baytlar.size());
}

const QString GecersizSayi = QStringLiteral("'%1' is not a valid integer value");

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT

private slots:
    // ---- The strict integer conversion ----------------------------------
    void tamSayi_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gecerli");
        QTest::addColumn<int>("deger");
        QTest::newRow("digits") << "48" << true << 48;
        QTest::newRow("leading zero") << "05" << true << 5;
        QTest::newRow("minus") << "-3" << true << -3;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("int max") << "2147483647" << true << 2147483647;
        QTest::newRow("int min") << "-2147483648" << true << int(-2147483648LL);
        QTest::newRow("empty cell") << "" << false << 0;
        QTest::newRow("letter") << "x" << false << 0;
        QTest::newRow("separator kept") << "5=" << false << 0;
        QTest::newRow("digit and letter") << "1x" << false << 0;
        QTest::newRow("leading blank") << " 5" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        QTest::newRow("hex") << "0x10" << false << 0;
        QTest::newRow("one past int max") << "2147483648" << false << 0;
        QTest::newRow("one past int min") << "-2147483649" << false << 0;
        QTest::newRow("far out of range") << "99999999999999999999" << false << 0;
        QTest::newRow("non-ASCII digits") << QString::fromUtf8("١٢") << false << 0;
    }

    void tamSayi()
    {
        QFETCH(QString, metin);
        QFETCH(bool, gecerli);
        QFETCH(int, deger);
        if (gecerli) {
            QCOMPARE(StrToInt(metin), deger);
            QCOMPARE(sayiVeyaSifir(metin), deger);
        } else {
            // Out of range fails like any other text: it never wraps round.
            QCOMPARE(hataMesaji([&] { StrToInt(metin); }), GecersizSayi.arg(metin));
            QCOMPARE(sayiVeyaSifir(metin), 0);
        }
    }

    // The digits the table's starts and lengths and the checks' texts are
    // written with, QString::number's at every edge.
    void sayiMetni_data()
    {
        QTest::addColumn<qlonglong>("sayi");
        QTest::newRow("zero") << 0LL;
        QTest::newRow("one digit") << 7LL;
        QTest::newRow("ten") << 10LL;
        QTest::newRow("negative") << -305LL;
        QTest::newRow("int max") << qlonglong(std::numeric_limits<int>::max());
        QTest::newRow("past int max") << qlonglong(std::numeric_limits<int>::max()) + 1;
        QTest::newRow("long long max") << std::numeric_limits<qlonglong>::max();
        QTest::newRow("long long min") << std::numeric_limits<qlonglong>::min();
    }

    void sayiMetni()
    {
        QFETCH(qlonglong, sayi);
        QCOMPARE(SayiMetni(sayi).metin().toString(), QString::number(sayi));
    }

    void ikiHane_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("one digit") << "5" << "05";
        QTest::newRow("any one character") << "x" << "0x";
        QTest::newRow("two digits") << "12" << "12";
        QTest::newRow("three digits") << "123" << "123";
        QTest::newRow("empty") << "" << "";
    }

    void ikiHane()
    {
        QFETCH(QString, deger);
        QFETCH(QString, beklenen);
        QCOMPARE(IkiHane(deger), beklenen);
    }

    // ---- Document text -> header fields and table ---------------------
    void baslikOkuma_data()
    {
        QTest::addColumn<QStringList>("metin");
        QTest::addColumn<QString>("tmSayi");
        QTest::addColumn<QString>("sutSayi");
        QTest::addColumn<QString>("tmYer");
        QTest::newRow("table's header") << QStringList{"60=48=3=T=SINAV"} << "60" << "48" << "SOLDA";
        QTest::newRow("new form header") << QStringList{"60=48=4=D="} << "60" << "48" << QString::fromUtf8("SAĞDA");
        QTest::newRow("empty text") << QStringList{} << "" << "" << QString::fromUtf8("SAĞDA");
        QTest::newRow("short header") << QStringList{"60"} << "60" << "" << QString::fromUtf8("SAĞDA");
        // A one-digit count shifts every later position without an error.
        QTest::newRow("one-digit count") << QStringList{"6=48=3=T=X"} << "6=" << "8=" << QString::fromUtf8("SAĞDA");
    }

    void baslikOkuma()
    {
        QFETCH(QStringList, metin);
        QFETCH(QString, tmSayi);
        QFETCH(QString, sutSayi);
        QFETCH(QString, tmYer);
        FmtDocument belge;
        belge.EdtFormAd = QStringLiteral("ÖNCEKİ");
        belge.Metin = metin;
        MetniTabloyaAktar(belge);
        QCOMPARE(belge.EdtTMSayi, tmSayi);
        QCOMPARE(belge.EdtSutSayi, sutSayi);
        QCOMPARE(belge.EdtTMYer, tmYer);
        QCOMPARE(belge.EdtFormAd, QStringLiteral("ÖNCEKİ"));   // the header's name is not read
        QCOMPARE(belge.satirSayisi(), std::max<int>(1, int(metin.size())));
        QCOMPARE(belge.Metin, metin);
    }

    void alanSatiri_data()
    {
        QTest::addColumn<QString>("satir");
        // Columns 1 to 7 and 9: name, rows, columns, layout, data, length.
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("vertical")
            << "05=14=03=10=H=D=0123456789=X=[NUMARA]"
            << QStringList{"NUMARA", "05", "14", "03", "10", "D", "0123456789", "8"};
        QTest::newRow("horizontal")
            << "05=14=03=10=H=Y=0123456789=X=[NUMARA]"
            << QStringList{"NUMARA", "05", "14", "03", "10", "Y", "0123456789", "10"};
        QTest::newRow("reversed, suffix ignored")
            << "14=05=10=03=H=D=ABCDE=X=[A]~22" << QStringList{"A", "14", "05", "10", "03", "D", "ABCDE", "8"};
        QTest::newRow("empty data") << "01=05=01=01=H=Y==X=[AD]"
                                    << QStringList{"AD", "01", "05", "01", "01", "Y", "", "5"};
        QTest::newRow("Turkish letters")
            << QString::fromUtf8("21=40=12=40=H=Y=ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ=X=[ADI SOYADI]~12")
            << QStringList{"ADI SOYADI", "21", "40", "12", "40", "Y",
                           QString::fromUtf8("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"), "20"};
        QTest::newRow("closing bracket first") << "05=14=03=10=H=D=01=X=]AD["
                                               << QStringList{"", "05", "14", "03", "10", "D", "01", "8"};
        QTest::newRow("no =X") << "05=14=03=10=H=Y=0123"
                               << QStringList{"", "05", "14", "03", "10", "Y", "", "10"};
        // The data is searched only up to the end less two characters.
        QTest::newRow("=X in the last two") << "05=14=03=10=H=Y=AB=X"
                                            << QStringList{"", "05", "14", "03", "10", "Y", "", "10"};
        QTest::newRow("short line") << "05=14" << QStringList{"", "05", "14", "", "", "", "", "10"};
    }

    void alanSatiri()
    {
        QFETCH(QString, satir);
        QFETCH(QStringList, beklenen);
        FmtDocument belge;
        belge.Metin = QStringList{QStringLiteral("60=48=3=T=SINAV"), satir};
        MetniTabloyaAktar(belge);
        QCOMPARE(belge.satirSayisi(), 2);
        const TabloSatiri &h = belge.Satirlar.first();
        QCOMPARE(QStringList({h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[9]}), beklenen);
        QVERIFY(h[SutTutamac].isEmpty());
        QVERIFY(h[SutBaslangic].isEmpty());   // start positions are computed separately
    }

    // A line whose length cannot be computed stops the operation: the rows
    // before it stay filled, it keeps its cells but no length, the rows after
    // it are not filled (nothing of an earlier document is left in them) and
    // the start positions are not computed.
    void aktarmaHatasi_data()
    {
        QTest::addColumn<QString>("bozuk");
        QTest::addColumn<QString>("veri");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("letter in a row") << "05=1x=03=10=H=Y=0123=X=[BOZUK]" << "0123" << GecersizSayi.arg("1x");
        QTest::newRow("letter in a column") << "05=14=03=1x=H=D=0123=X=[BOZUK]" << "0123"
                                            << GecersizSayi.arg("1x");
        QTest::newRow("one-character line") << "5" << "" << GecersizSayi.arg("");
        QTest::newRow("empty line") << "" << "" << GecersizSayi.arg("");
    }

    void aktarmaHatasi()
    {
        QFETCH(QString, bozuk);
        QFETCH(QString, veri);
        QFETCH(QString, mesaj);
        FmtDocument belge;
        // An earlier document of four rows, start positions computed.
        for (int i = 0; i < 4; ++i)
            belge.Satirlar.append(satir({"", "ESKI", "01", "01", "01", "01", "D", "0", "77", "1"}));
        belge.Satirlar.removeFirst();
        const QStringList metin{QStringLiteral("60=48=3=D=DENEME"),
                                QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]"), bozuk,
                                QStringLiteral("01=05=01=01=H=Y==X=[SONRAKİ]")};
        belge.Metin = metin;

        QCOMPARE(hataMesaji([&] { MetniTabloyaAktar(belge); }), mesaj);
        QCOMPARE(belge.Metin, metin);
        QCOMPARE(belge.EdtTMSayi, QStringLiteral("60"));
        QCOMPARE(belge.satirSayisi(), 4);
        const TabloSatiri &ilk = belge.Satirlar[0];
        QCOMPARE(ilk[SutAlanAdi], QStringLiteral("NUMARA"));
        QCOMPARE(ilk[SutUzunluk], QStringLiteral("8"));
        QCOMPARE(ilk[SutBaslangic], QStringLiteral("77"));   // not recomputed
        const TabloSatiri &hatali = belge.Satirlar[1];
        QCOMPARE(hatali[SutBasSatir], konumlar(bozuk, 1, 2));
        QCOMPARE(hatali[SutVeri], veri);
        QVERIFY(hatali[SutUzunluk].isEmpty());
        QCOMPARE(hucreler(belge.Satirlar[2]), hucreler(TabloSatiri{}));
    }

    // Neighbouring rows that share data characters or names, cells of every
    // kind of character, and lengths of one to three digits: each row keeps
    // its own values, and composing gives back the very lines that were read.
    void tabloGidisDonus()
    {
        const QStringList metin{QStringLiteral("60=48=3=T=SINAV"),
                                QStringLiteral("05=09=01=01=H=Y=ABCDE=X=[S1]"),
                                QStringLiteral("01=10=01=01=H=Y=0123456789=X=[S2]"),
                                QString::fromUtf8("05=09=aa=ç1=H=Y=ABCDE=X=[S1]"),
                                QStringLiteral("05=09=01=01=H=Y=ABCDF=X=[S4]"),
                                QStringLiteral("01=10=01=01=H=y=0123456789=X=[S5]"),
                                QStringLiteral("-9=99=01=01=H=Y=X=X=[S6]"),
                                QStringLiteral("01=01=05=14=H=D=ABCDE=X=[]")};
        FmtDocument belge;
        belge.EdtFormAd = QStringLiteral("SINAV");
        belge.Metin = metin;
        MetniTabloyaAktar(belge);
        BaslangiclariHesapla(belge);
        const QList<QStringList> beklenen{
            {"", "S1", "05", "09", "01", "01", "Y", "ABCDE", "1", "5"},
            {"", "S2", "01", "10", "01", "01", "Y", "0123456789", "6", "10"},
            {"", "S1", "05", "09", "aa", QString::fromUtf8("ç1"), "Y", "ABCDE", "16", "5"},
            {"", "S4", "05", "09", "01", "01", "Y", "ABCDF", "21", "5"},
            {"", "S5", "01", "10", "01", "01", "y", "0123456789", "26", "10"},
            {"", "S6", "-9", "99", "01", "01", "Y", "X", "36", "109"},
            {"", "", "01", "01", "05", "14", "D", "ABCDE", "145", "10"},
        };
        QCOMPARE(belge.Satirlar.size(), beklenen.size());
        for (qsizetype i = 0; i < beklenen.size(); ++i)
            QCOMPARE(hucreler(belge.Satirlar[i]), beklenen[i]);
        belge.Metin.clear();
        TablodanMetinOlustur(belge);
        QCOMPARE(belge.Metin, metin);
    }

    // A file opened over a table read from another: up to a line that fails,
    // its rows take the new lines and keep the start positions they had.
    void ustuneAcma()
    {
        FmtDocument belge;
        belge.Metin = QStringList{QStringLiteral("60=48=3=T=ESKI"), QStringLiteral("01=01=03=10=H=D=ABCDEFGH=X=[A]"),
                                  QStringLiteral("01=01=01=01=H=Y=B=X=[B]"), QStringLiteral("01=01=01=01=H=Y=C=X=[C]"),
                                  QStringLiteral("01=01=01=01=H=Y=D=X=[D]")};
        MetniTabloyaAktar(belge);
        BaslangiclariHesapla(belge);
        belge.Metin = QStringList{QStringLiteral("60=48=3=T=YENI"), QStringLiteral("01=05=01=01=H=Y=ABCDE=X=[P]"),
                                  QStringLiteral("01=01=01=03=H=D=ABC=X=[Q]"), QStringLiteral("01=01=01=0x=H=D=A=X=[R]"),
                                  QStringLiteral("01=01=01=01=H=Y=S=X=[S]")};
        QCOMPARE(hataMesaji([&] { MetniTabloyaAktar(belge); }), GecersizSayi.arg("0x"));
        QCOMPARE(hucreler(belge.Satirlar[0]), (QStringList{"", "P", "01", "05", "01", "01", "Y", "ABCDE", "1", "5"}));
        QCOMPARE(hucreler(belge.Satirlar[1]), (QStringList{"", "Q", "01", "01", "01", "03", "D", "ABC", "9", "3"}));
        QCOMPARE(hucreler(belge.Satirlar[2]), (QStringList{"", "R", "01", "01", "01", "0x", "D", "A", "10", ""}));
        QCOMPARE(hucreler(belge.Satirlar[3]), hucreler(TabloSatiri{}));
    }

    // Opening a file: a line that stops the transfer is named by its line,
    // with the conversion's own message, and every line after it still gets
    // its row, over whatever an earlier document left in the table. The
    // start positions run down to the first row that gives none (an empty
    // row gives no characters and stops nothing). Composed again, the table
    // writes as many field lines as the file has, unless its first row has
    // no start row; then the loss is named.
    void acilistaKalanSatirlar_data()
    {
        QTest::addColumn<QStringList>("alanSatirlari");
        QTest::addColumn<int>("hataSatiri");
        QTest::addColumn<QString>("mesaj");
        QTest::addColumn<QStringList>("adlar");
        QTest::addColumn<QStringList>("uzunluklar");
        QTest::addColumn<QStringList>("baslangiclar");
        QTest::addColumn<bool>("kaybolur");
        const QString a = QStringLiteral("05=14=03=10=H=D=0123456789=X=[A]");
        const QString b = QStringLiteral("01=05=01=01=H=Y=ABCDE=X=[B]");
        const QString c = QStringLiteral("21=23=12=14=H=D=ABC=X=[C]");
        const QString bozuk = QStringLiteral("05=1x=03=10=H=Y=0123=X=[BOZUK]");
        const QString bosluklar(20, u' ');
        QTest::newRow("well-formed") << QStringList{a, b, c} << 0 << "" << QStringList{"A", "B", "C"}
                                     << QStringList{"8", "5", "3"} << QStringList{"1", "9", "14"} << false;
        QTest::newRow("empty line first") << QStringList{"", a, b} << 2 << GecersizSayi.arg("")
                                          << QStringList{"", "A", "B"} << QStringList{"", "8", "5"}
                                          << QStringList{"1", "1", "9"} << true;
        QTest::newRow("empty line in the middle") << QStringList{a, "", b} << 3 << GecersizSayi.arg("")
                                                  << QStringList{"A", "", "B"} << QStringList{"8", "", "5"}
                                                  << QStringList{"1", "9", "9"} << false;
        QTest::newRow("empty line last") << QStringList{a, b, ""} << 4 << GecersizSayi.arg("")
                                         << QStringList{"A", "B", ""} << QStringList{"8", "5", ""}
                                         << QStringList{"1", "9", "14"} << false;
        QTest::newRow("line of spaces first") << QStringList{bosluklar, a, b} << 2 << GecersizSayi.arg("  ")
                                              << QStringList{"", "A", "B"} << QStringList{"", "8", "5"}
                                              << QStringList{"1", "", ""} << false;
        QTest::newRow("letter in a row, lines after")
            << QStringList{a, bozuk, b, "", c} << 3 << GecersizSayi.arg("1x")
            << QStringList{"A", "BOZUK", "B", "", "C"} << QStringList{"8", "", "5", "", "3"}
            << QStringList{"1", "9", "", "", ""} << false;
        QTest::newRow("empty line, then a letter") << QStringList{a, "", bozuk, b} << 3 << GecersizSayi.arg("")
                                                   << QStringList{"A", "", "BOZUK", "B"}
                                                   << QStringList{"8", "", "", "5"}
                                                   << QStringList{"1", "9", "9", ""} << false;
    }

    void acilistaKalanSatirlar()
    {
        QFETCH(QStringList, alanSatirlari);
        QFETCH(int, hataSatiri);
        QFETCH(QString, mesaj);
        QFETCH(QStringList, adlar);
        QFETCH(QStringList, uzunluklar);
        QFETCH(QStringList, baslangiclar);
        QFETCH(bool, kaybolur);
        FmtDocument belge;
        // An earlier document of more rows, start positions computed.
        belge.Satirlar.clear();
        for (int i = 0; i < 7; ++i)
            belge.Satirlar.append(satir({"", "ESKI", "01", "01", "01", "01", "D", "0", "77", "1"}));
        const QStringList metin = QStringList{QStringLiteral("60=48=3=T=SINAV")} + alanSatirlari;
        belge.Metin = metin;

        int bulunanSatir = -1;
        QString bulunanMesaj = QStringLiteral("<no error>");
        try {
            dosyaMetniniAktar(belge);
        } catch (const FmtError &e) {
            bulunanSatir = e.satir();
            bulunanMesaj = e.mesaj();
        }
        QCOMPARE(bulunanMesaj, mesaj.isEmpty() ? QStringLiteral("<no error>") : mesaj);
        QCOMPARE(bulunanSatir, hataSatiri == 0 ? -1 : hataSatiri);
        QCOMPARE(belge.Metin, metin);
        QCOMPARE(belge.EdtTMSayi, QStringLiteral("60"));
        QCOMPARE(belge.Satirlar.size(), alanSatirlari.size());
        QStringList bulunanAdlar, bulunanUzunluklar, bulunanBaslangiclar;
        for (qsizetype r = 0; r < belge.Satirlar.size(); ++r) {
            const TabloSatiri &h = belge.Satirlar[r];
            bulunanAdlar << h[SutAlanAdi];
            bulunanUzunluklar << h[SutUzunluk];
            bulunanBaslangiclar << h[SutBaslangic];
            // Each row holds its own line's cells, nothing of the earlier one.
            QCOMPARE(h[SutBasSatir], konumlar(alanSatirlari[r], 1, 2));
            QCOMPARE(h[SutVeri], TabloSatiri(alanSatirlari[r])[SutVeri]);
        }
        QCOMPARE(bulunanAdlar, adlar);
        QCOMPARE(bulunanUzunluklar, uzunluklar);
        QCOMPARE(bulunanBaslangiclar, baslangiclar);

        const QList<Sorun> kayip = yazilmayanSatirlar(belge.Satirlar);
        TablodanMetinOlustur(belge);
        if (kaybolur) {
            QCOMPARE(belge.Metin.size(), 1);
            QCOMPARE(kayip.size(), 1);
            QCOMPARE(kayip.first().satir, 2);
            QVERIFY2(kayip.first().metin().contains(QStringLiteral("%1 alan satırının hepsi kaybolur")
                                                        .arg(alanSatirlari.size())),
                     qPrintable(kayip.first().metin()));
        } else {
            QCOMPARE(belge.Metin.size(), metin.size());
            QVERIFY(kayip.isEmpty());
        }
    }

    // A save loses every row of a table whose first row has no start row; it
    // is named only when a row holds something to lose.
    void kaybolanSatirlar_data()
    {
        QTest::addColumn<QList<QStringList>>("satirlar");
        QTest::addColumn<bool>("kaybolur");
        const QStringList dolu{"", "A", "05", "14", "03", "10", "D", "0123456789", "1", "8"};
        QTest::newRow("no row") << QList<QStringList>{} << false;
        QTest::newRow("one empty row") << QList<QStringList>{{}} << false;
        QTest::newRow("empty rows only") << QList<QStringList>{{}, {}, {"", "", "", "", "", "", "", "", "1"}} << false;
        QTest::newRow("filled first row") << QList<QStringList>{dolu, {}} << false;
        QTest::newRow("empty row on top of a field") << QList<QStringList>{{}, dolu} << true;
        QTest::newRow("first row without its start row")
            << QList<QStringList>{{"", "A", "", "14", "03", "10", "D", "0123456789"}} << true;
        QTest::newRow("only a length") << QList<QStringList>{{"", "", "", "", "", "", "", "", "", "8"}} << true;
    }

    void kaybolanSatirlar()
    {
        QFETCH(QList<QStringList>, satirlar);
        QFETCH(bool, kaybolur);
        QList<TabloSatiri> tablo;
        for (const QStringList &h : satirlar)
            tablo.append(satir(h));
        const QList<Sorun> kayip = yazilmayanSatirlar(tablo);
        QCOMPARE(kayip.size(), kaybolur ? 1 : 0);
        if (kaybolur) {
            QCOMPARE(kayip.first().onem, SorunOnemi::Hata);
            QCOMPARE(kayip.first().metin(),
                     QStringLiteral("Kaydedildiğinde %1 alan satırının hepsi kaybolur: ilk alan satırının başlangıç "
                                    "satırı boş")
                         .arg(tablo.size()));
        }
    }

    // Rows share what they were read from: a row written after it was copied
    // changes alone, whichever cell is written, and rows compare by what
    // their cells hold, however they came to hold it. A written row composes
    // the same line as the row it was copied from.
    void satirKopyalari_data()
    {
        QTest::addColumn<int>("sutunNo");
        QTest::addColumn<QString>("yeni");
        QTest::newRow("name") << int(SutAlanAdi) << QString::fromUtf8("YENİ");
        QTest::newRow("data") << int(SutVeri) << "XYZ";
        QTest::newRow("handle") << int(SutTutamac) << QString::fromUtf8("•");
        QTest::newRow("start") << int(SutBaslangic) << "12";
        QTest::newRow("long start") << int(SutBaslangic) << "123456789012";
        QTest::newRow("length emptied") << int(SutUzunluk) << "";
    }

    void satirKopyalari()
    {
        QFETCH(int, sutunNo);
        QFETCH(QString, yeni);
        const QString satirMetni = QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]");
        FmtDocument belge;
        belge.EdtTMSayi = QStringLiteral("60");
        belge.EdtSutSayi = QStringLiteral("48");
        belge.Metin = QStringList{QStringLiteral("60=48=3=T="), satirMetni};
        MetniTabloyaAktar(belge);
        BaslangiclariHesapla(belge);
        const QStringList okunan{"", "NUMARA", "05", "14", "03", "10", "D", "0123456789", "1", "8"};
        const TabloSatiri asil = belge.Satirlar[0];

        TabloSatiri kopya = asil;
        kopya.setHucre(sutunNo, yeni);
        QStringList beklenen = okunan;
        beklenen[sutunNo] = yeni;
        QCOMPARE(hucreler(kopya), beklenen);
        QCOMPARE(hucreler(asil), okunan);
        QCOMPARE(hucreler(belge.Satirlar[0]), okunan);
        QVERIFY(kopya != asil);

        kopya.setHucre(sutunNo, okunan[sutunNo]);
        QVERIFY(kopya == asil);
        QVERIFY(satir(okunan) == asil);
        belge.Satirlar[0] = kopya;
        TablodanMetinOlustur(belge);
        QCOMPARE(belge.Metin.value(1), satirMetni);
    }

    // ---- Start positions -------------------------------------------------
    void baslangiclar_data()
    {
        QTest::addColumn<QStringList>("uzunluklar");
        QTest::addColumn<QStringList>("baslangiclar");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("three fields") << QStringList{"10", "1", "6"} << QStringList{"1", "11", "12"} << "";
        QTest::newRow("end to end") << QStringList{"8", "1", "20"} << QStringList{"1", "9", "10"} << "";
        QTest::newRow("one row, length unread") << QStringList{"x"} << QStringList{"1"} << "";
        QTest::newRow("no data row") << QStringList{} << QStringList{} << "";
        // The rows above the failing one have their new values, the rest keep theirs.
        QTest::newRow("bad length") << QStringList{"3", "x", "4", "2"} << QStringList{"1", "4", "eski", "eski"}
                                    << GecersizSayi.arg("x");
        QTest::newRow("empty length") << QStringList{"3", "", "4"} << QStringList{"1", "4", "eski"}
                                      << GecersizSayi.arg("");
        // A sum past the range of int is written as it is and then refused
        // when read: it never wraps to a negative start.
        QTest::newRow("beyond int") << QStringList{"2147483647", "1", "1"}
                                    << QStringList{"1", "2147483648", "eski"} << GecersizSayi.arg("2147483648");
        QTest::newRow("negative length") << QStringList{"3", "-10", "1"} << QStringList{"1", "4", "-6"} << "";
        QTest::newRow("below int") << QStringList{"-2147483648", "-2147483648", "1", "1"}
                                   << QStringList{"1", "-2147483647", "-4294967295", "eski"}
                                   << GecersizSayi.arg("-4294967295");
    }

    void baslangiclar()
    {
        QFETCH(QStringList, uzunluklar);
        QFETCH(QStringList, baslangiclar);
        QFETCH(QString, mesaj);
        FmtDocument belge;
        belge.Satirlar.clear();
        for (const QString &u : uzunluklar)
            belge.Satirlar.append(satir({"", "AD", "", "", "", "", "", "", "eski", u}));
        const QString sonuc = hataMesaji([&] { BaslangiclariHesapla(belge); });
        QCOMPARE(sonuc, mesaj.isEmpty() ? QStringLiteral("<no error>") : mesaj);
        QStringList bulunan;
        for (const TabloSatiri &h : belge.Satirlar)
            bulunan << h[SutBaslangic];
        QCOMPARE(bulunan, baslangiclar);
    }

    // A row added by "Satır Ekle" and moved among the others has no
    // characters yet: the rows after it go on from where it stands, and no
    // error is raised for its empty cells. An empty length in a row that
    // holds a field is an error as before ("empty length" above).
    void eklenenBosSatir()
    {
        FmtDocument belge;
        belge.Satirlar = {satir({"", "A", "01", "01", "01", "08", "Y", "ABCDEFGH", "", "8"}), TabloSatiri{},
                          satir({"", "B", "02", "02", "01", "03", "Y", "ABC", "", "3"}), TabloSatiri{}};
        QCOMPARE(hataMesaji([&] { BaslangiclariHesapla(belge); }), QStringLiteral("<no error>"));
        QStringList bulunan;
        for (const TabloSatiri &h : belge.Satirlar)
            bulunan << h[SutBaslangic];
        QCOMPARE(bulunan, (QStringList{"1", "9", "9", "12"}));
    }

    // ---- Header fields and table -> document text ----------------------
    void metinOlusturma_data()
    {
        QTest::addColumn<QString>("tmYer");
        QTest::addColumn<QList<QStringList>>("satirlar");
        QTest::addColumn<QStringList>("beklenen");
        const QStringList numara{"", "NUMARA", "05", "14", "03", "10", "D", "0123456789", "1", "8"};
        QTest::newRow("left strip") << "SOLDA" << QList<QStringList>{numara}
                                    << QStringList{"60=48=3=T=SINAV", "05=14=03=10=H=D=0123456789=X=[NUMARA]"};
        QTest::newRow("right strip") << QString::fromUtf8("SAĞDA") << QList<QStringList>{}
                                     << QStringList{"60=48=3=D=SINAV"};
        QTest::newRow("lower case side") << "solda" << QList<QStringList>{} << QStringList{"60=48=3=D=SINAV"};
        QTest::newRow("empty side") << "" << QList<QStringList>{} << QStringList{"60=48=3=D=SINAV"};
        QTest::newRow("padding")
            << "SOLDA" << QList<QStringList>{{"", "A", "5", "123", "", "7", "Y", "AB"}}
            << QStringList{"60=48=3=T=SINAV", "05=123==07=H=Y=AB=X=[A]"};
        QTest::newRow("empty first start row")
            << "SOLDA" << QList<QStringList>{{"", "BOS", "", "14"}, numara} << QStringList{"60=48=3=T=SINAV"};
        QTest::newRow("empty row after a filled one")
            << "SOLDA" << QList<QStringList>{numara, {}}
            << QStringList{"60=48=3=T=SINAV", "05=14=03=10=H=D=0123456789=X=[NUMARA]", "====H===X=[]"};
    }

    void metinOlusturma()
    {
        QFETCH(QString, tmYer);
        QFETCH(QList<QStringList>, satirlar);
        QFETCH(QStringList, beklenen);
        FmtDocument belge;
        belge.Metin = QStringList{QStringLiteral("eski metin")};
        belge.EdtTMSayi = QStringLiteral("60");
        belge.EdtSutSayi = QStringLiteral("48");
        belge.EdtTMYer = tmYer;
        belge.EdtFormAd = QStringLiteral("SINAV");
        belge.Satirlar.clear();
        for (const QStringList &s : satirlar)
            belge.Satirlar.append(satir(s));
        TablodanMetinOlustur(belge);
        QCOMPARE(belge.Metin, beklenen);
    }

    // Opening and composing again turns the new form header into the table's
    // and drops every direction suffix.
    void yenidenOlusturma()
    {
        FmtDocument belge;
        belge.EdtFormAd = QStringLiteral("SINAV");
        belge.Metin = QStringList{QStringLiteral("60=48=4=T="),
                                  QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]~11"),
                                  QStringLiteral("14=05=10=03=H=D=ABCDE=X=[A]~")};
        MetniTabloyaAktar(belge);
        BaslangiclariHesapla(belge);
        TablodanMetinOlustur(belge);
        QCOMPARE(belge.Metin, (QStringList{"60=48=3=T=SINAV", "05=14=03=10=H=D=0123456789=X=[NUMARA]",
                                           "14=05=10=03=H=D=ABCDE=X=[A]"}));
    }

    // ---- Files -------------------------------------------------------------
    void satirSonlari_data()
    {
        QTest::addColumn<QByteArray>("baytlar");
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("no final break") << QByteArray("A") << QStringList{"A"};
        QTest::newRow("CR LF") << QByteArray("A\r\nB\r\n") << QStringList{"A", "B"};
        QTest::newRow("lone CR") << QByteArray("A\rB\r") << QStringList{"A", "B"};
        QTest::newRow("lone LF") << QByteArray("A\nB\n") << QStringList{"A", "B"};
        QTest::newRow("mixed") << QByteArray("A\r\nB\rC\nD") << QStringList{"A", "B", "C", "D"};
        QTest::newRow("empty line before the final break") << QByteArray("A\r\n\r\n") << QStringList{"A", ""};
        QTest::newRow("only a break") << QByteArray("\r\n") << QStringList{""};
        QTest::newRow("LF then CR") << QByteArray("A\n\rB") << QStringList{"A", "", "B"};
        QTest::newRow("CR then CR LF") << QByteArray("A\r\r\nB") << QStringList{"A", "", "B"};
        QTest::newRow("Turkish letters") << QByteArray("\xC7\xD0\xDD\xD6\xDE\xDC\r\n\xE7\xF0\xFD\xF6\xFE\xFC")
                                         << QStringList{QString::fromUtf8("ÇĞİÖŞÜ"), QString::fromUtf8("çğıöşü")};
        // Breaks are looked for eight characters at a time: a break on
        // either side of a block's edge, a CR LF split by it, and a line
        // longer than several blocks.
        QTest::newRow("break last in a block") << QByteArray("1234567\r\nABCDEFGH") << QStringList{"1234567", "ABCDEFGH"};
        QTest::newRow("break first in a block") << QByteArray("12345678\nAB") << QStringList{"12345678", "AB"};
        QTest::newRow("CR LF across a block's edge") << QByteArray("12345678901234\r\r\n")
                                                  << QStringList{"12345678901234", ""};
        QTest::newRow("long line") << QByteArray(40, 'x') + "\r" + QByteArray(17, 'y')
                                   << QStringList{QString(40, u'x'), QString(17, u'y')};
        QTest::newRow("two breaks in one block") << QByteArray("AB\nCD\rEF\r\nGHIJKLMNOP\n")
                                                << QStringList{"AB", "CD", "EF", "GHIJKLMNOP"};
    }

    // Every byte decodes, line by line, to what the code page's decoder
    // makes of the whole text: short lines, and long ones where sixteen
    // bytes are looked at together.
    void kodSayfasiCozumu()
    {
        QByteArray hepsi;
        for (int b = 0; b < 256; ++b)
            if (b != '\r' && b != '\n')
                hepsi += char(b);
        QByteArray metin;
        QStringList beklenen;
        for (int kayma = 0; kayma < 20; ++kayma) {
            const QByteArray satir = hepsi.mid(kayma) + hepsi.left(kayma);
            metin += satir + "\r\n" + satir.left(kayma) + "\n";
            beklenen << QStringDecoder("windows-1254").decode(satir)
                     << QStringDecoder("windows-1254").decode(satir.left(kayma));
        }
        QCOMPARE(fmtMetniniAyir(metin), beklenen);
    }

    void satirSonlari()
    {
        QFETCH(QByteArray, baytlar);
        QFETCH(QStringList, satirlar);
        QTemporaryDir dizin;
        const QString ad = dizin.filePath(QStringLiteral("okuma.fmt"));
        dosyaYaz(ad, baytlar);
        QCOMPARE(fmtDosyasiOku(ad), satirlar);
    }

    // Turkish letters and every line-ending rule, written back byte for byte
    // in Windows-1254 with CR LF after every line.
    void dosyaGidisDonus()
    {
        QTemporaryDir dizin;
        const QString ad = dizin.filePath(QStringLiteral("öğrenci.fmt"));
        // CR LF, a lone CR, a lone LF, an empty line, no break at the end.
        dosyaYaz(ad, QByteArray("60=48=3=T=\xD6\xD0RENC\xDD\r\n"
                                "05=14=03=10=H=D=0123456789=X=[\xDE" "UBE]\r"
                                "01=01=01=01=H=Y=\xC7=X=[\xC7]\n"
                                "\r\n"
                                "21=40=12=40=H=Y=\xC7\xD0\xDD\xD6\xDE\xDC\xE7\xF0\xFD\xF6\xFE\xFC=X=[AD]"));
        const QStringList satirlar = fmtDosyasiOku(ad);
        QCOMPARE(satirlar,
                 (QStringList{QString::fromUtf8("60=48=3=T=ÖĞRENCİ"),
                              QString::fromUtf8("05=14=03=10=H=D=0123456789=X=[ŞUBE]"),
                              QString::fromUtf8("01=01=01=01=H=Y=Ç=X=[Ç]"), QString(),
                              QString::fromUtf8("21=40=12=40=H=Y=ÇĞİÖŞÜçğıöşü=X=[AD]")}));
        fmtDosyasiYaz(ad, satirlar);
        QCOMPARE(dosyaBaytlari(ad), QByteArray("60=48=3=T=\xD6\xD0RENC\xDD\r\n"
                                               "05=14=03=10=H=D=0123456789=X=[\xDE" "UBE]\r\n"
                                               "01=01=01=01=H=Y=\xC7=X=[\xC7]\r\n"
                                               "\r\n"
                                               "21=40=12=40=H=Y=\xC7\xD0\xDD\xD6\xDE\xDC\xE7\xF0\xFD\xF6\xFE\xFC"
                                               "=X=[AD]\r\n"));

        // Every byte but the two line breaks survives reading and writing,
        // the code page's unassigned ones included.
        QByteArray hepsi;
        for (int b = 0; b < 256; ++b)
            if (b != '\r' && b != '\n')
                hepsi.append(char(b));
        dosyaYaz(ad, hepsi);
        fmtDosyasiYaz(ad, fmtDosyasiOku(ad));
        QCOMPARE(dosyaBaytlari(ad), hepsi + "\r\n");
    }

    // A character the code page cannot hold is never replaced: the save is
    // refused, the message names the character and nothing is written.
    void kodlanamayanKarakter_data()
    {
        QTest::addColumn<QString>("karakter");
        QTest::newRow("Greek") << QString::fromUtf8("Ω");
        QTest::newRow("check mark") << QString::fromUtf8("✓");
        QTest::newRow("outside the BMP") << QString::fromUtf8("😀");
    }

    void kodlanamayanKarakter()
    {
        QFETCH(QString, karakter);
        QTemporaryDir dizin;
        const QString eski = dizin.filePath(QStringLiteral("eski.fmt"));
        dosyaYaz(eski, "60=48=3=T=ESKI\r\n");
        const QStringList satirlar{QStringLiteral("60=48=3=T=") + QString::fromUtf8("€ĞŞ"),
                                   QStringLiteral("05=14=03=10=H=D=01=X=[A") + karakter + u']'};
        const QString mesaj = hataMesaji([&] { fmtDosyasiYaz(eski, satirlar); });
        QVERIFY2(mesaj.contains(QStringLiteral("\"") + karakter + u'"'), qPrintable(mesaj));
        QCOMPARE(dosyaBaytlari(eski), QByteArray("60=48=3=T=ESKI\r\n"));
        const QString yeni = dizin.filePath(QStringLiteral("yeni.fmt"));
        QVERIFY(hataMesaji([&] { fmtDosyasiYaz(yeni, satirlar); }) != QStringLiteral("<no error>"));
        QVERIFY(!QFile::exists(yeni));
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), QStringList{"eski.fmt"});
    }

    // A line that holds a break of its own would come back as two lines (the
    // header's name turned into an empty field line): the save is refused and
    // the old file stays whole.
    void satirIciKirilma_data()
    {
        QTest::addColumn<QStringList>("satirlar");
        QTest::addColumn<int>("satirNo");
        QTest::newRow("LF at the end of the header") << QStringList{"60=48=3=T=SINAV\n"} << 1;
        QTest::newRow("CR LF inside a field name")
            << QStringList{"60=48=3=T=", "05=14=03=10=H=D=01=X=[A\r\nB]"} << 2;
        QTest::newRow("lone CR in the data") << QStringList{"60=48=3=T=", "", "05=14=03=10=H=D=0\r1=X=[A]"} << 3;
    }

    void satirIciKirilma()
    {
        QFETCH(QStringList, satirlar);
        QFETCH(int, satirNo);
        QTemporaryDir dizin;
        const QString ad = dizin.filePath(QStringLiteral("form.fmt"));
        dosyaYaz(ad, "60=48=3=T=ESKI\r\n");
        const QString mesaj = hataMesaji([&] { fmtDosyasiYaz(ad, satirlar); });
        QVERIFY2(mesaj.startsWith(QStringLiteral("%1. satırın içinde bir satır sonu var").arg(satirNo)),
                 qPrintable(mesaj));
        QCOMPARE(dosyaBaytlari(ad), QByteArray("60=48=3=T=ESKI\r\n"));
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), QStringList{"form.fmt"});
    }

    void dosyaHatalari()
    {
        QTemporaryDir dizin;
        const QString yok = dizin.filePath(QStringLiteral("yok/dosya.fmt"));
        QVERIFY(hataMesaji([&] { fmtDosyasiOku(yok); })
                    .startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(yok)));
        QVERIFY(hataMesaji([&] { fmtDosyasiOku(dizin.path()); })
                    .startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(dizin.path())));
        const QString mesaj = hataMesaji([&] { fmtDosyasiYaz(yok, {QStringLiteral("60=48=3=T=")}); });
        QVERIFY2(mesaj.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(yok)), qPrintable(mesaj));
        QVERIFY(mesaj.size() > QStringLiteral("Cannot create file \"%1\". ").arg(yok).size());
    }

    // What is no regular file is refused at once, without a byte read: a
    // named pipe without a writer would wait for ever, a device never end.
    void duzDosyaDegil_data()
    {
        QTest::addColumn<QString>("tur");
        QTest::addColumn<QString>("neden");
        QTest::newRow("named pipe") << "fifo" << "adlandırılmış boru";
        QTest::newRow("device") << "aygit" << "aygıt";
        QTest::newRow("socket") << "soket" << "soket";
        QTest::newRow("folder") << "klasor" << "klasör";
    }

    void duzDosyaDegil()
    {
        QFETCH(QString, tur);
        QFETCH(QString, neden);
        QTemporaryDir dizin;
        QString ad = dizin.filePath(QStringLiteral("form.fmt"));
        if (tur == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(ad).constData(), 0600) == 0);
        } else if (tur == QLatin1String("aygit")) {
            ad = QStringLiteral("/dev/zero");
        } else if (tur == QLatin1String("soket")) {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(s >= 0);
            sockaddr_un yer{};
            yer.sun_family = AF_UNIX;
            const QByteArray yol = QFile::encodeName(ad);
            QVERIFY(yol.size() < qsizetype(sizeof yer.sun_path));
            std::copy(yol.begin(), yol.end(), yer.sun_path);
            QVERIFY(::bind(s, reinterpret_cast<sockaddr *>(&yer), sizeof yer) == 0);
            ::close(s);
        } else {
            ad = dizin.path();
        }
        const QString mesaj = hataMesaji([&] { fmtDosyasiOku(ad); });
        QVERIFY2(mesaj.startsWith(QStringLiteral("Cannot open file \"%1\". ").arg(ad)), qPrintable(mesaj));
        QVERIFY2(mesaj.contains(neden), qPrintable(mesaj));
    }

    // A write that fails half-way (here: the file size limit) leaves the old
    // file whole and reports the failure.
    void yarimKalanYazma()
    {
        QTemporaryDir dizin;
        const QString ad = dizin.filePath(QStringLiteral("form.fmt"));
        dosyaYaz(ad, "60=48=3=T=ESKI\r\n");
        QStringList uzun;
        for (int i = 0; i < 2000; ++i)
            uzun << QStringLiteral("05=14=03=10=H=D=0123456789=X=[NUMARA]");

        rlimit eski{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &eski) == 0);
        const auto eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit dar = eski;
        dar.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &dar) == 0);
        const QString mesaj = hataMesaji([&] { fmtDosyasiYaz(ad, uzun); });
        setrlimit(RLIMIT_FSIZE, &eski);
        std::signal(SIGXFSZ, eskiSinyal);

        QVERIFY2(mesaj.startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(ad)), qPrintable(mesaj));
        // Named as the cause, as a full disk is.
        QVERIFY2(mesaj.contains(QStringLiteral("Dosya boyutu sınırı aşıldı")), qPrintable(mesaj));
        QCOMPARE(dosyaBaytlari(ad), QByteArray("60=48=3=T=ESKI\r\n"));
        QCOMPARE(QDir(dizin.path()).entryList(QDir::Files), QStringList{"form.fmt"});
    }

    // A file of 100 000 lines (about 10 MB) is read, shown, recomputed,
    // composed and encoded without losing a byte. How fast is the benchmark's
    // business (make bench), not this test's.
    void buyukDosya()
    {
        QByteArray baytlar = "60=48=3=T=\xD6\xD0RENC\xDD\r\n";
        const QByteArray satir = "05=14=03=10=H=D=ABC\xC7" "DEFG\xD0HI\xDDJKLMNO\xD6PRS\xDETU\xDCVYZ0123456789"
                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZ=X=[\xD6\xD0RENC\xDD NUMARASI VE ADI]\r\n";
        for (int i = 1; i < 100000; ++i)
            baytlar += satir;
        QVERIFY(baytlar.size() > 10'000'000);
        QTemporaryDir dizin;
        const QString ad = dizin.filePath(QStringLiteral("buyuk.fmt"));
        dosyaYaz(ad, baytlar);

        FmtDocument belge;
        belge.EdtFormAd = QString::fromUtf8("ÖĞRENCİ");
        belge.Metin = fmtDosyasiOku(ad);
        MetniTabloyaAktar(belge);
        BaslangiclariHesapla(belge);
        TablodanMetinOlustur(belge);
        const QByteArray yazilan = fmtMetniniKodla(belge.Metin);

        QCOMPARE(belge.satirSayisi(), 100000);
        QCOMPARE(hucreler(belge.Satirlar.last()),
                 (QStringList{"", QString::fromUtf8("ÖĞRENCİ NUMARASI VE ADI"), "05", "14", "03", "10", "D",
                              QString::fromUtf8("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                              QString::number(1 + 8 * 99998), "8"}));
        QVERIFY(yazilan == baytlar);
    }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "test_document.moc"
