#include "bench/TasarimOlcumleri.h"

#include "app/MainFrmu.h"
#include "bench/AltSurec.h"
#include "bench/BelgeOlcumleri.h"
#include "design/ControlHandler.h"
#include "design/FrmDesignu.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// A design window as the openers show it, for a 60-row form with the strip on
// the left; `alanlar` areas of one column and three rows side by side.
struct Tasarim
{
    TasarimModeli belge;
    std::unique_ptr<TFrmDesign> w;
    // The parts the measurements drive, found once, outside any timing.
    QScrollArea *kutu = nullptr;
    QWidget *yuzey = nullptr;
    TControlHandler *Cerceve = nullptr;

    explicit Tasarim(int alanlar = 0)
    {
        const FormAyarlari ayar{60, true};
        TasarimVerisi veri;
        veri.baslik() = QStringLiteral("60=48=4=T=");
        belge.ac(ayar, veri);
        w = std::make_unique<TFrmDesign>(belge);
        w->resimYukseklikleri(64 * 17, 60 * 17);
        w->setWindowState(Qt::WindowNoState);
        kutu = w->findChild<QScrollArea *>(QStringLiteral("kutu"));
        yuzey = w->findChild<QWidget *>(QStringLiteral("yuzey"));
        Cerceve = w->findChild<TControlHandler *>(QStringLiteral("Cerceve"));
        // The areas come as an opening brings them: one document, shown.
        QMap<int, Alan> yeni;
        for (int n = 1; n <= alanlar; ++n) {
            const int k = n - 1;
            yeni.insert(n, Alan{QRect(k % 50, (k / 50) * 3, 1, 3), 0, QStringLiteral("ABC"), 1});
        }
        if (alanlar > 0)
            belge.ac(ayar, veri, yeni);
    }

    void goster()
    {
        w->show();
        QCoreApplication::processEvents();
    }
};

// The sheet picture as big as the printed page, and one plain copy of it onto
// a window-sized picture: what a paint of the whole sheet cannot beat.
struct Blit
{
    QImage kaynak{867, 1190, QImage::Format_RGB32};
    QImage hedef{867, 1190, QImage::Format_ARGB32_Premultiplied};
    Blit()
    {
        kaynak.fill(Qt::white);
        hedef.fill(Qt::white);
    }
    void yap()
    {
        QPainter p(&hedef);
        p.drawImage(0, 0, kaynak);
    }
};

void fareyeGonder(QWidget *w, QEvent::Type tur, QPoint yer, Qt::MouseButtons dugmeler)
{
    QMouseEvent e(tur, QPointF(yer), QPointF(w->mapToGlobal(yer)), Qt::LeftButton, dugmeler, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Watches every widget's paint: once a top-level window that `hedef` accepts
// has been painted for the first time, `sonra` runs from the event loop, that
// is after the paint and the flush to the screen that follows it.
class BoyamaBekcisi : public QObject
{
public:
    BoyamaBekcisi(std::function<bool(QWidget *)> hedef, std::function<void(QWidget *)> sonra)
        : m_hedef(std::move(hedef)), m_sonra(std::move(sonra))
    {
        qApp->installEventFilter(this);
    }
    ~BoyamaBekcisi() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override
    {
        if (!m_goruldu && olay->type() == QEvent::Paint && nesne->isWidgetType()) {
            QWidget *pencere = static_cast<QWidget *>(nesne)->window();
            if (m_hedef(pencere)) {
                m_goruldu = true;
                QTimer::singleShot(0, this, [this, pencere] { m_sonra(pencere); });
            }
        }
        return false;
    }

private:
    std::function<bool(QWidget *)> m_hedef;
    std::function<void(QWidget *)> m_sonra;
    bool m_goruldu = false;
};

// A form of 60 rows with `alanlar` fields of one column and three rows side
// by side, as the text of an FMT file.
QStringList alanliForm(int alanlar)
{
    QStringList satirlar{QStringLiteral("60=48=4=T=TASARIM")};
    for (int k = 0; k < alanlar; ++k) {
        const int satir = (k / 50) * 3 + 1, sutun = k % 50 + 1;
        satirlar << QStringLiteral("%1=%2=%3=%3=H=D=ABC=X=[ALAN %4]")
                        .arg(satir, 2, 10, QLatin1Char('0'))
                        .arg(satir + 2, 2, 10, QLatin1Char('0'))
                        .arg(sutun, 2, 10, QLatin1Char('0'))
                        .arg(k + 1);
    }
    return satirlar;
}

} // namespace

QList<Olcum> tasarimOlcumleri()
{
    QList<Olcum> olcumler;

    // ---- Opening an empty design against the main window's own start ---------
    {
        struct Durum
        {
            std::unique_ptr<TMainFrm> ana;
            std::unique_ptr<Tasarim> tasarim;
        };
        auto d = std::make_shared<Durum>();
        Olcum o;
        o.ad = QStringLiteral("open an empty design");
        o.tabanAdi = QStringLiteral("the main window's start");
        o.hedef = 1.3;
        o.tekrar = 11;
        o.taban = sureOlc([d] { d->ana.reset(); }, [d] {
            d->ana = std::make_unique<TMainFrm>();
            d->ana->show();
            QCoreApplication::processEvents();
        });
        o.olculen = sureOlc([d] { d->tasarim.reset(); }, [d] {
            d->tasarim = std::make_unique<Tasarim>();
            d->tasarim->goster();
        });
        olcumler << o;
    }

    // ---- The "Tasarım" command, from the click to the design window painted ------
    // What the user waits for: the table composed into text, the design
    // loaded, the window made (maximized) and its first paint on the screen.
    // The floor: the main window made, shown and painted. The design window
    // is closed at once after its first paint (not timed).
    {
        struct Durum
        {
            std::unique_ptr<TMainFrm> ana;
            std::unique_ptr<TMainFrm> taban;
            int alanlar = -1;
        };
        auto d = std::make_shared<Durum>();
        const auto anaPencere = [d](int alanlar) {
            if (!d->ana) {
                d->ana = std::make_unique<TMainFrm>();
                d->ana->show();
            }
            if (d->alanlar != alanlar) {
                d->alanlar = alanlar;
                d->ana->belge = FmtDocument{};
                d->ana->belge.Metin = alanliForm(alanlar);
                MetniTabloyaAktar(d->ana->belge);
                BaslangiclariHesapla(d->ana->belge);
                d->ana->belgeyiGoster();
            }
            QCoreApplication::processEvents();
            isaretleriBekle(*d->ana);
        };
        const auto taban = sureOlc(
            [d] {
                d->taban.reset();
                QCoreApplication::processEvents();
            },
            [d] {
                QEventLoop dongu;
                BoyamaBekcisi bekci([](QWidget *w) { return qobject_cast<TMainFrm *>(w) != nullptr; },
                                    [&dongu](QWidget *) { dongu.quit(); });
                QTimer::singleShot(10000, &dongu, [] { qFatal("the main window was never painted"); });
                d->taban = std::make_unique<TMainFrm>();
                d->taban->show();
                dongu.exec();
            });
        for (int alanlar : {0, 100}) {
            Olcum o;
            o.ad = alanlar ? QStringLiteral("\"Tasarım\" to painted, 100 fields")
                           : QStringLiteral("\"Tasarım\" to painted, no fields");
            o.tabanAdi = QStringLiteral("the main window made and painted");
            o.hedef = alanlar ? 1.5 : 1.3;
            o.tekrar = 7;
            o.taban = taban;
            o.olculen = [d, anaPencere, alanlar] {
                anaPencere(alanlar);
                const double bas = iplikIslemciMs();
                double bitis = -1;
                BoyamaBekcisi bekci([](QWidget *w) { return qobject_cast<TFrmDesign *>(w) != nullptr; },
                                    [&bitis](QWidget *w) {
                                        bitis = iplikIslemciMs();
                                        w->close();
                                    });
                QTimer yedek;
                yedek.setSingleShot(true);
                QObject::connect(&yedek, &QTimer::timeout, [] {
                    if (QWidget *w = QApplication::activeModalWidget())
                        w->close();
                });
                yedek.start(10000);
                d->ana->SpeedButton2->click();
                if (bitis < 0)
                    qFatal("the design window was never painted");
                return bitis - bas;
            };
            olcumler << o;
        }
    }

    // ---- A corner drag step of the frame against one blit --------------------
    auto blit = std::make_shared<Blit>();
    {
        struct Durum
        {
            std::unique_ptr<Tasarim> tasarim;
            int adim = 0;
            QPoint kose;
            // The slowest step so far in processor time (on a machine shared
            // with builds, wall-clock time mostly measures the waits for a
            // core), the first step of the process included (it is the
            // warm-up sample of the median).
            double enUzun = 0;
        };
        auto d = std::make_shared<Durum>();
        const auto hazirla = [d] {
            if (d->tasarim)
                return;
            d->tasarim = std::make_unique<Tasarim>(1);
            // A large area, dragged out to the whole sheet: steps grow with
            // the edges the frame moves.
            d->tasarim->belge.alanKoy(1, Alan{QRect(0, 0, 40, 60), 0, QStringLiteral("ABC"), 1});
            // Tall enough for the whole sheet to be in view: every cell the
            // area reaches is on the screen.
            d->tasarim->w->resize(1032, 1300);
            d->tasarim->goster();
            TFrmDesign &w = *d->tasarim->w;
            // A click on the area selects it: the grid beneath it takes the
            // mouse, the areas' layer takes none.
            const QPoint alanda = w.alanYeri(1).topLeft() + QPoint(8, 8);
            QWidget *alici = d->tasarim->yuzey->childAt(alanda);
            fareyeGonder(alici, QEvent::MouseButtonPress, alici->mapFrom(d->tasarim->yuzey, alanda), Qt::LeftButton);
            fareyeGonder(alici, QEvent::MouseButtonRelease, alici->mapFrom(d->tasarim->yuzey, alanda), Qt::NoButton);
            QCoreApplication::processEvents();
            TControlHandler *c = d->tasarim->Cerceve;
            d->kose = QPoint(c->width() - 3, c->height() - 3);
            fareyeGonder(c, QEvent::MouseButtonPress, d->kose, Qt::LeftButton);
            QCoreApplication::processEvents();
        };
        // One step: the pointer one cell further along the diagonal, out to
        // ten cells and back, and the window's repaint that follows it: every
        // widget painting what the step made dirty, and the flush to the
        // screen, as the event loop would do it next.
        const auto adim = [d] {
            const double bas = iplikIslemciMs();
            const int k = d->adim % 20 < 10 ? d->adim % 20 : 20 - d->adim % 20;
            ++d->adim;
            fareyeGonder(d->tasarim->Cerceve, QEvent::MouseMove, d->kose + QPoint(17 * k, 17 * k), Qt::LeftButton);
            // Every posted event, as the event loop takes them: the
            // repaint and whatever the step posted beside it, which a step
            // that asked for the window's repaint alone left waiting.
            QCoreApplication::sendPostedEvents();
            d->enUzun = std::max(d->enUzun, iplikIslemciMs() - bas);
        };
        Olcum o;
        o.ad = QStringLiteral("corner drag step of the frame");
        o.tabanAdi = QStringLiteral("one blit of the 867 x 1190 sheet");
        o.hedef = 1.0;
        o.tekrar = 41;
        o.taban = sureOlc(nullptr, [blit] { blit->yap(); });
        o.olculen = sureOlc(hazirla, adim);
        olcumler << o;

        Olcum enUzun;
        enUzun.ad = QStringLiteral("slowest drag step, the first included");
        enUzun.tabanAdi = QStringLiteral("a frame at 60 Hz (16 ms)");
        enUzun.hedef = 1.0;
        enUzun.tekrar = 3;
        enUzun.taban = [] { return 16.0; };
        enUzun.olculen = [d, hazirla, adim] {
            hazirla();
            for (int i = 0; i < 100; ++i)
                adim();
            return d->enUzun;
        };
        olcumler << enUzun;
    }

    // ---- A full repaint with 1000 fields at every zoom, against one blit ------
    // The window's whole view painted into a picture of its size, against one
    // plain copy of a picture of that size: the sheet at 50 % leaves much of
    // the view empty, at 400 % the view shows a small part of it.
    {
        struct Durum
        {
            std::unique_ptr<Tasarim> tasarim;
            QImage hedef;
            QImage kaynak;
            QImage kopya;
        };
        auto d = std::make_shared<Durum>();
        const auto hazirla = [d](int yuzde) {
            if (!d->tasarim) {
                d->tasarim = std::make_unique<Tasarim>(1000);
                // Tall enough for the whole sheet to be in view at 100 %.
                d->tasarim->w->resize(1032, 1300);
                d->tasarim->goster();
                const QSize boyut = d->tasarim->kutu->viewport()->size();
                d->hedef = QImage(boyut, QImage::Format_ARGB32_Premultiplied);
                d->kaynak = QImage(boyut, QImage::Format_RGB32);
                d->kaynak.fill(Qt::white);
                d->kopya = QImage(boyut, QImage::Format_ARGB32_Premultiplied);
                d->kopya.fill(Qt::white);
            }
            d->tasarim->w->setYakinlastirma(yuzde);
            QCoreApplication::processEvents();
        };
        for (int yuzde : {50, 67, 100, 150, 200, 400}) {
            Olcum o;
            o.ad = QStringLiteral("full repaint with 1000 fields at %1 %").arg(yuzde);
            o.tabanAdi = QStringLiteral("one blit of the same view");
            o.hedef = 3.0;
            o.tekrar = 11;
            o.taban = sureOlc([hazirla, yuzde] { hazirla(yuzde); }, [d] {
                QPainter p(&d->kopya);
                p.drawImage(0, 0, d->kaynak);
            });
            // Painted into a picture of the window's size: the same paint
            // events in the same order as a repaint of the screen, whatever
            // the platform does with a window it does not show.
            o.olculen = sureOlc([hazirla, yuzde] { hazirla(yuzde); },
                                [d] { d->tasarim->kutu->viewport()->render(&d->hedef); });
            olcumler << o;
        }
    }

    // ---- Memory per design opening --------------------------------------------------
    // In a fresh process with the allocator as it comes: what stays resident
    // per opening once the first openings have set up what every window
    // shares (fonts, styles, the template cell).
    {
        Olcum o;
        o.ad = QStringLiteral("memory per design opening, resident");
        o.tabanAdi = QStringLiteral("4 KB allowed");
        o.birim = QStringLiteral("B");
        o.hedef = 1.0;
        o.tekrar = 3;
        o.taban = [] { return 4096.0; };
        o.olculen = [] { return kendiniCalistir({QStringLiteral("--tasarim-bellegi")}).trimmed().toDouble(); };
        olcumler << o;
    }

    return olcumler;
}

int tasarimBellegi(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const auto ac = [] {
        Tasarim t(20);
        t.goster();
        t.w->close();
        QCoreApplication::processEvents();
    };
    for (int i = 0; i < 10; ++i)
        ac();
    const qint64 once = yerlesikBellek();
    constexpr int Acilis = 200;
    for (int i = 0; i < Acilis; ++i)
        ac();
    std::printf("%.1f\n", double(yerlesikBellek() - once) / Acilis);
    return 0;
}
