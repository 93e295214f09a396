/*
 * Times two child-process runs that turn one form file into a page file, each against a bare
 * process that only writes a comparable file. The form is written and loaded once while the list
 * is built, so the circles and characters on its page can be counted and passed to the PDF floor
 * on its command line. The samplers stored in the list start the processes later, when the list is
 * run. The two entry points at the top are what the floor processes execute, and they report bad
 * arguments through their exit code.
 */
#include "bench/CiktiOlcumleri.h"

#include "bench/AltSurec.h"
#include "document/FmtDosyasi.h"
#include "sheet/SayfaCiktisi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/TasarimYukleyici.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QSaveFile>

#include <cmath>

#ifndef VM_PROGRAM
#error "VM_PROGRAM names the program's executable"
#endif

namespace {

// A form as a school prints it: the student number and name in bubbles, and
// sixty questions of five choices, on a sheet of sixty rows.
QByteArray sinavFormu()
{
    QStringList satirlar{QStringLiteral("60=48=4=T=DENEME SINAVI"),
                         QStringLiteral("05=14=03=10=H=D=0123456789=X=[ÖĞRENCİ NO]~11"),
                         QStringLiteral("21=49=12=31=H=D=ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ=X=[ADI SOYADI]~11")};
    // Both %1 markers take the zero-padded row and %2 the plain number, so s = 7 gives
    // "07=07=42=46=H=Y=ABCDE=X=[SORU 7]~11". The padding keeps each number two digits wide.
    for (int s = 1; s <= 60; ++s)
        satirlar << QStringLiteral("%1=%1=42=46=H=Y=ABCDE=X=[SORU %2]~11").arg(s, 2, 10, QLatin1Char('0')).arg(s);
    return fmtMetniniKodla(satirlar);
}

void yaz(const QString &ad, const QByteArray &baytlar)
{
    QSaveFile f(ad);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves no half file under the final name. A failure ends the process, as a figure taken
    // without its file would mean nothing.
    if (!f.open(QIODevice::WriteOnly) || f.write(baytlar) != baytlar.size() || !f.commit())
        qFatal("cannot write %s", qPrintable(ad));
}

// Drawing needs fonts and a paint engine, not a screen: the floors start as
// the command does.
std::unique_ptr<QGuiApplication> cizimUygulamasi(char *argv0)
{
    static char platformSecenegi[] = "-platform";
    static char ekransiz[] = "offscreen";
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // must be static rather than locals of this function. The closing nullptr is not counted in
    // argc.
    static int argc = 3;
    static char *argv[] = {argv0, platformSecenegi, ekransiz, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int enAzPdf(int argc, char **argv)
{
    // The program, the option, the output path and the two counts make five.
    if (argc != 5)
        return 2;
    // Nothing below draws through app. It is held so that the floor also pays for starting Qt.
    const auto app = cizimUygulamasi(argv[0]);
    const int daireler = QByteArray(argv[3]).toInt();
    const int karakterler = QByteArray(argv[4]).toInt();
    // One content stream: every circle four Bezier curves, stroked, and the
    // characters one text object each, in a font every reader has.
    QByteArray icerik;
    icerik.reserve(daireler * 160 + karakterler * 40);
    // 0.5523 of the radius is the usual distance of the control points when a cubic curve stands
    // for a quarter circle, here about 1.823 pt.
    const double k = 0.5523 * 3.3;   // a 6.6 pt circle
    char tampon[256];
    for (int i = 0; i < daireler; ++i) {
        // Fifty circles to a row and seventy rows, then over again from the first, so any count
        // stays on the page. For i = 3725 the column is 25 and the row 74 % 70 = 4, which gives x
        // = 300 and y = 66.
        const double x = 20 + (i % 50) * 11.2, y = 20 + (i / 50 % 70) * 11.5, r = 3.3;
        // The return value of snprintf is taken as the length, so the text must fit tampon. The
        // widest line has 26 numbers of 7 characters, 26 spaces and 12 characters of operators and
        // their separators, 220 in all. More digits or operators need a larger buffer.
        icerik += QByteArray(tampon, std::snprintf(tampon, sizeof tampon,
                                                   "%.3f %.3f m %.3f %.3f %.3f %.3f %.3f %.3f c %.3f %.3f %.3f %.3f %.3f %.3f c "
                                                   "%.3f %.3f %.3f %.3f %.3f %.3f c %.3f %.3f %.3f %.3f %.3f %.3f c S\n",
                                                   x + r, y, x + r, y + k, x + k, y + r, x, y + r, x - k, y + r, x - r,
                                                   y + k, x - r, y, x - r, y - k, x - k, y - r, x, y - r, x + k, y - r,
                                                   x + r, y - k, x + r, y));
    }
    // The same grid, shifted so that the letters fall inside the circles. Only A to Z occur, so no
    // character needs escaping in the PDF string.
    for (int i = 0; i < karakterler; ++i)
        icerik += QByteArray(tampon, std::snprintf(tampon, sizeof tampon, "BT /F1 7 Tf %.3f %.3f Td (%c) Tj ET\n",
                                                   18 + (i % 50) * 11.2, 17 + (i / 50 % 70) * 11.5,
                                                   'A' + i % 26));
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> yerler;
    // An object's number is its place in yerler, counted from 1, and its offset is noted before
    // its text is added. The calls below must therefore keep their order, because references such
    // as "4 0 R" are written out by hand.
    const auto nesne = [&](const QByteArray &govde) {
        yerler << pdf.size();
        pdf += QByteArray::number(yerler.size()) + " 0 obj\n" + govde + "\nendobj\n";
    };
    nesne("<< /Type /Catalog /Pages 2 0 R >>");
    nesne("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    nesne("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595.276 841.89] /Contents 4 0 R "
          "/Resources << /Font << /F1 5 0 R >> >> >>");
    // Length counts the content alone, without the line break before endstream.
    nesne("<< /Length " + QByteArray::number(icerik.size()) + " >>\nstream\n" + icerik + "\nendstream");
    nesne("<< /Type /Font /Subtype /Type1 /BaseFont /Courier-Bold >>");
    const qsizetype xref = pdf.size();
    // The table has one entry more than there are objects, since entry 0 heads the free list.
    // Every entry must be exactly 20 bytes long, the space before the line break included, because
    // readers find entries by multiplication.
    pdf += "xref\n0 " + QByteArray::number(yerler.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype y : yerler)
        pdf += QByteArray::number(y).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(yerler.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    yaz(QString::fromLocal8Bit(argv[2]), pdf);
    return 0;
}

int bosPng(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const auto app = cizimUygulamasi(argv[0]);
    // Text that is no number gives 0, hence a null image that cannot be saved, and the process
    // returns 1.
    const int dpi = QByteArray(argv[3]).toInt();
    const QSizeF mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    // At 300 dpi the 210 x 297 mm sheet becomes 2480 x 3508 pixels.
    QImage resim(int(std::lround(mm.width() / 25.4 * dpi)), int(std::lround(mm.height() / 25.4 * dpi)),
                 QImage::Format_RGB32);
    resim.fill(Qt::white);
    // PNG stores its resolution per metre, so 300 dpi is written as 11811.
    resim.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    resim.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    if (!resim.save(&tampon, "PNG"))
        return 1;
    yaz(QString::fromLocal8Bit(argv[2]), tampon.data());
    return 0;
}

QList<Olcum> ciktiOlcumleri(const QString &klasor)
{
    const QString form = klasor + QStringLiteral("/sinav.fmt");
    yaz(form, sinavFormu());
    // What the page holds, for the floor to write as much: the bubbles of
    // the grid and of the fields, the strip's numbers and the characters.
    TasarimModeli model;
    const FormAyarlari ayar = tasarimiYukle(fmtDosyasiOku(form), model);
    const sayfaCizimi::SayfaTanimi sayfa = sayfaCiktisi::tasarimSayfasi(model, ayar);
    int daireler = 50 * sayfa.tmSayi, karakterler = sayfa.tmSayi;
    for (const sayfaCizimi::AlanCizimi &a : sayfa.alanlar) {
        daireler += a.hucreler.width() * a.hucreler.height();
        karakterler += int(sayfaCizimi::karakterYerleri(a.duzen, a.veri, a.yon, a.tekrar,
                                                          sayfaCizimi::alanKutusu(a.hucreler).size())
                               .size());
    }
    const QString program = QStringLiteral(VM_PROGRAM);
    const QString pdf = klasor + QStringLiteral("/sayfa.pdf");
    const QString png = klasor + QStringLiteral("/sayfa.png");

    // Turns a call that reports its time through a pointer into a sampler that returns it. The
    // callable is copied into the sampler, which runs long after this function has returned. For
    // the same reason the lambdas below capture paths and counts by value.
    const auto surec = [](auto calistir) {
        return [calistir] {
            double ms = 0;
            calistir(&ms);
            return ms;
        };
    };

    QList<Olcum> olcumler;

    Olcum p;
    p.ad = QStringLiteral("render to PDF (whole process)");
    p.tabanAdi = QStringLiteral("a process writing a minimal PDF");
    p.hedef = 2.0;
    p.tekrar = 5;
    // Floor and figure write to the same path, each run replacing the file of the one before. With
    // the warm-up, five samples make six processes of each kind.
    p.taban = surec([pdf, daireler, karakterler](double *ms) {
        kendiniCalistir({QStringLiteral("--en-az-pdf"), pdf, QString::number(daireler), QString::number(karakterler)},
                        ms);
    });
    p.olculen = surec([program, form, pdf](double *ms) {
        surecCalistir(program, {QStringLiteral("render"), form, QStringLiteral("-o"), pdf}, ms);
    });
    olcumler << p;

    Olcum r;
    r.ad = QStringLiteral("render to a 300-dpi PNG (whole process)");
    r.tabanAdi = QStringLiteral("a process writing a blank A4 PNG");
    r.hedef = 1.5;
    r.tekrar = 5;
    r.taban = surec([png](double *ms) { kendiniCalistir({QStringLiteral("--bos-png"), png, QStringLiteral("300")}, ms); });
    r.olculen = surec([program, form, png](double *ms) {
        surecCalistir(program,
                      {QStringLiteral("render"), form, QStringLiteral("-o"), png, QStringLiteral("--dpi"),
                       QStringLiteral("300")},
                      ms);
    });
    olcumler << r;

    return olcumler;
}
