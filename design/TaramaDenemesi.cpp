/*
 * Shows how scans of filled sheets would be read with the current design. The dialog builds one
 * form from the design's lines, lists every page of the chosen files, and on each page change
 * decodes the scan, reads it against the form, hands scan and reading to the view and splits the
 * record into the table. The view keeps a reference to the form and a pointer to the reading, both
 * owned by the dialog, so they must outlive its painting. Fields, table columns and the reading's
 * lists share one index order.
 */
#include "design/TaramaDenemesi.h"

#include "common/Komut.h"
#include "scan/TaramaDosyasi.h"
#include "sheet/TasarimModeli.h"
#include "sheet/AlanHesabi.h"
#include "sheet/FmtSatirlari.h"
#include "sheet/SayfaCizimi.h"
#include "sheet/SayfaGeometrisi.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

// The form is held by reference, not copied. The first size comes from setOlcek, so the widget has
// its page's extent before anything is shown.
TaramaGorunumu::TaramaGorunumu(const OkumaFormu &form, QWidget *parent) : QWidget(parent), m_form(form)
{
    setOlcek(1.0);
}

// The reading is kept as a pointer and looked at again on each paint, so the caller must keep it
// alive until the next call. Null is allowed and means a page without marks.
void TaramaGorunumu::goster(const QImage &tarama, const tarama::SayfaOkumasi *okuma)
{
    m_tarama = tarama;
    m_okuma = okuma;
    update();
}

// The fixed size is what the scroll area scrolls over, so it has to follow every zoom change.
void TaramaGorunumu::setOlcek(double olcek)
{
    m_olcek = olcek;
    const QSize s = sayfaCizimi::sayfaBoyutu(m_form.tmSolda);
    setFixedSize(geo::ekrana(s.width(), olcek), geo::ekrana(s.height(), olcek));
    update();
}

void TaramaGorunumu::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.scale(m_olcek, m_olcek);
    sayfaCizimi::sayfaCiz(p, m_form.sayfa);
    const bool hizali = m_okuma && m_okuma->okundu();
    if (!m_tarama.isNull()) {
        // The scan brought onto the page's pixels and laid under the printed
        // sheet: multiplied, the paper vanishes and the pencil shows.
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setOpacity(0.55);
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        if (hizali) {
            // Qt applies the left factor first: the inverse takes scan pixels to page pixels, then
            // the painter's own transform applies the zoom. At zoom 2, a scan pixel that belongs
            // at page point (100, 50) lands at (200, 100). setTransform replaces the current
            // transform, so leaving out the second factor would lose the zoom.
            p.setTransform(m_okuma->hizalama.donusum.inverted() * p.transform());
            p.drawImage(0, 0, m_tarama);
        } else {
            const QSize s = sayfaCizimi::sayfaBoyutu(m_form.tmSolda);
            // Without an alignment the scan is only fitted into the page from the top left corner,
            // its proportions kept: 2000 x 1000 pixels in a page 500 wide become 500 x 250.
            p.drawImage(QRectF(QPointF(0, 0), QSizeF(m_tarama.size()).scaled(s, Qt::KeepAspectRatio)), m_tarama);
        }
        // Drops the opacity, the multiply mode and the scan's transform, so the marks below are
        // drawn opaque in page coordinates.
        p.restore();
    }
    if (!hizali)
        return;

    // Each state in its own colour and its own shape, so that it is told
    // apart without colour too: marked a solid ring with a dot, two or more
    // marks in one place a ring with a cross, doubtful a dashed ring with a
    // question mark.
    p.setRenderHint(QPainter::Antialiasing);
    QFont yazi = font();
    yazi.setPixelSize(9);
    yazi.setBold(true);
    p.setFont(yazi);
    for (qsizetype a = 0; a < m_form.alanlar.size(); ++a)
        for (qsizetype k = 0; k < m_form.alanlar[a].karakterler.size(); ++k) {
            // Indexed in step with the form, so the reading must have been made with this same
            // form.
            const tarama::KarakterOkumasi &o = m_okuma->alanlar[a][k];
            const QList<OkunacakBalon> &balonlar = m_form.alanlar[a].karakterler[k].balonlar;
            for (qsizetype b = 0; b < balonlar.size(); ++b) {
                const tarama::BalonDurumu d = o.durumlar.value(b);
                const QPointF m = balonlar[b].merkez;
                // A bubble counts as filled only when its state is not empty and its level reaches
                // the sheet's threshold; a level equal to it is enough. Doubtful bubbles are
                // tested first below, whatever their level.
                const bool dolu = d != tarama::BalonDurumu::Bos && o.duzeyler.value(b) >= m_okuma->esik;
                if (d == tarama::BalonDurumu::Supheli) {
                    p.setPen(QPen(QColor(200, 0, 200), 1.6, Qt::DashLine));
                    p.setBrush(Qt::NoBrush);
                    p.drawEllipse(m, 7.5, 7.5);
                    p.drawText(QRectF(m.x() + 4, m.y() - 12, 10, 10), Qt::AlignCenter, QStringLiteral("?"));
                } else if (dolu && o.isaretSayisi > 1) {
                    p.setPen(QPen(QColor(230, 110, 0), 1.8));
                    p.setBrush(Qt::NoBrush);
                    p.drawEllipse(m, 7.5, 7.5);
                    p.drawLine(m + QPointF(-5, -5), m + QPointF(5, 5));
                    p.drawLine(m + QPointF(-5, 5), m + QPointF(5, -5));
                } else if (dolu) {
                    p.setPen(QPen(QColor(0, 90, 220), 1.8));
                    p.setBrush(Qt::NoBrush);
                    p.drawEllipse(m, 7.5, 7.5);
                    p.setBrush(QColor(0, 90, 220));
                    p.drawEllipse(m, 1.8, 1.8);
                }
            }
        }
}

// The form is built before any widget, because the view refers to it and the table takes its
// columns from it.
TaramaDenemesi::TaramaDenemesi(const QStringList &fmtSatirlari, QWidget *parent)
    : QDialog(parent), m_form(tarama::okumaFormuKur(fmtSatirlari))
{
    setWindowTitle(tr("Tarama ile Dene"));
    resize(1000, 760);

    m_ac = new QPushButton(tr("Tarama Aç..."), this);
    m_onceki = new QPushButton(tr("◀ Önceki"), this);
    m_sonraki = new QPushButton(tr("Sonraki ▶"), this);
    // Push buttons in a dialog are auto-default, so Enter could otherwise press one of them.
    for (QPushButton *b : {m_ac, m_onceki, m_sonraki})
        b->setAutoDefault(false);
    m_olcek = new QComboBox(this);
    for (int a : geo::YakinlastirmaAdimlari)
        m_olcek->addItem(QStringLiteral("%1 %").arg(a), a);
    // Chosen before the signal is connected, so the view is not resized here; it already starts at
    // 1.0.
    m_olcek->setCurrentIndex(m_olcek->findData(100));
    m_durum = new QLabel(tr("Okunacak taramaları açın: PNG, JPEG, TIFF ya da PDF."), this);
    m_durum->setWordWrap(true);

    m_gorunum = new TaramaGorunumu(m_form, this);
    m_kaydirma = new QScrollArea(this);
    m_kaydirma->setWidget(m_gorunum);
    m_kaydirma->setBackgroundRole(QPalette::Dark);

    // The sheet's record split by field name, the way the reader's output
    // will be cut.
    m_kayit = new QTableWidget(1, int(m_form.alanlar.size()), this);
    QStringList adlar;
    for (const OkunacakAlan &a : m_form.alanlar)
        adlar << a.ad;
    m_kayit->setHorizontalHeaderLabels(adlar);
    m_kayit->setVerticalHeaderLabels({tr("Kayıt")});
    m_kayit->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_kayit->setFont(QFont(QStringLiteral("Courier New")));
    // Each column as wide as its whole string, so a row of answers is never
    // cut; a record wider than the window scrolls, and the bar has a room
    // of its own under the row instead of covering it.
    m_kayit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_kayit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kayit->setWordWrap(false);
    m_kayit->resizeRowsToContents();
    // Header, one row, scroll bar and the frame above and below. It needs the row height settled
    // just before, and the font set earlier.
    m_kayit->setFixedHeight(m_kayit->horizontalHeader()->sizeHint().height() + m_kayit->rowHeight(0)
                            + m_kayit->horizontalScrollBar()->sizeHint().height() + 2 * m_kayit->frameWidth());

    auto *ust = new QHBoxLayout;
    ust->addWidget(m_ac);
    ust->addWidget(m_onceki);
    ust->addWidget(m_sonraki);
    ust->addWidget(m_olcek);
    ust->addWidget(m_durum, 1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_kaydirma, 1);
    duzen->addWidget(m_kayit);

    connect(m_ac, &QPushButton::clicked, this, [this] { komut(this, [this] { dosyaSec(); }); });
    connect(m_onceki, &QPushButton::clicked, this, [this] { komut(this, [this] { sayfaGoster(m_gecerli - 1); }); });
    connect(m_sonraki, &QPushButton::clicked, this, [this] { komut(this, [this] { sayfaGoster(m_gecerli + 1); }); });
    // The item data is a percentage: 150 becomes a zoom of 1.5.
    connect(m_olcek, &QComboBox::currentIndexChanged, this,
            [this] { m_gorunum->setOlcek(m_olcek->currentData().toInt() / 100.0); });
    // With no pages yet, this disables both paging buttons and fills the row with blank cells,
    // leaving the invitation in the status label.
    sayfaGoster(-1);
}

void TaramaDenemesi::dosyaSec()
{
    QFileDialog dlg(this, tr("Tarama Aç"), QString(),
                    tr("Taramalar (*.png *.jpg *.jpeg *.tif *.tiff *.pdf);;Tüm dosyalar (*)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::ExistingFiles);
    if (dlg.exec() == QDialog::Accepted)
        taramalariAc(dlg.selectedFiles());
}

// Replaces the earlier list rather than adding to it.
void TaramaDenemesi::taramalariAc(const QStringList &dosyalar)
{
    m_sayfalar.clear();
    // Only the page count is read now; a page is decoded when it is shown.
    for (const QString &d : dosyalar) {
        tarama::TaramaDosyasi dosya(d);
        // A file that reports no pages still gets one entry, so its error is shown when its turn
        // comes. A three-page file followed by such a file gives four entries.
        const int n = std::max(1, dosya.sayfaSayisi());
        for (int i = 0; i < n; ++i)
            m_sayfalar.append({d, i, dosya.hata().isEmpty() ? n : 1});
    }
    sayfaGoster(m_sayfalar.isEmpty() ? -1 : 0);
}

void TaramaDenemesi::sayfaGoster(int i)
{
    // Cleared in place, as the view points at this member; a page that fails to decode then leaves
    // no earlier reading behind.
    m_okuma = {};
    // Callers may step past either end: with three pages, 3 becomes 2 and -1 becomes 0. The empty
    // list is handled apart because clamp needs its upper bound not below its lower one.
    m_gecerli = m_sayfalar.isEmpty() ? -1 : std::clamp(i, 0, int(m_sayfalar.size()) - 1);
    m_onceki->setEnabled(m_gecerli > 0);
    m_sonraki->setEnabled(m_gecerli >= 0 && m_gecerli + 1 < m_sayfalar.size());
    // Fresh items also drop the old background and tooltip; the table deletes the ones they
    // replace.
    for (int c = 0; c < m_kayit->columnCount(); ++c)
        m_kayit->setItem(0, c, new QTableWidgetItem());
    m_kayit->resizeColumnsToContents();
    if (m_gecerli < 0) {
        m_gorunum->goster(QImage(), nullptr);
        return;
    }
    const Sayfa &s = m_sayfalar[m_gecerli];
    const QString ad = s.sayfaSayisi > 1 ? QStringLiteral("%1:%2").arg(s.dosya).arg(s.sayfa + 1) : s.dosya;
    const QString sira = QStringLiteral("(%1/%2)").arg(m_gecerli + 1).arg(m_sayfalar.size());

    tarama::TaramaDosyasi dosya(s.dosya);
    // Holds the reason for the step that failed: opening, decoding or, once there is an image, the
    // alignment.
    QString neden = dosya.hata();
    QImage resim;
    if (neden.isEmpty())
        resim = dosya.sayfa(s.sayfa, &neden);
    if (!resim.isNull()) {
        m_okuma = tarama::sayfaOku(resim, m_form);
        neden = m_okuma.hizalama.neden;
    }
    // Called even when the reading failed, so a scan that could not be aligned can still be looked
    // at.
    m_gorunum->goster(resim, &m_okuma);
    if (!m_okuma.okundu()) {
        m_durum->setText(tr("%1 %2: okunamadı: %3").arg(ad, sira, neden));
        return;
    }
    for (qsizetype a = 0; a < m_form.alanlar.size(); ++a) {
        const OkunacakAlan &alan = m_form.alanlar[a];
        // Field starts count from 1 and mid() from 0: start 11 with length 5 takes indexes 10 to
        // 14. A record that ends sooner gives a shorter or empty value.
        const QString deger = m_okuma.kayit.mid(alan.baslangic - 1, alan.uzunluk);
        auto *h = new QTableWidgetItem(deger);
        // The whole value with its blanks, wherever the column is scrolled.
        QString ipucu = QStringLiteral("%1: \u201C%2\u201D").arg(alan.ad, deger);
        // Two or more marks in one place: the answer cannot be read; the
        // cell in the orange of the crosses on the sheet.
        QStringList cokluYerler;
        // value() gives an empty list when the reading has none for this field, so no place is
        // flagged.
        const QList<tarama::KarakterOkumasi> &karakterler = m_okuma.alanlar.value(a);
        for (qsizetype k = 0; k < karakterler.size(); ++k)
            if (karakterler[k].isaretSayisi > 1)
                cokluYerler << QString::number(k + 1);
        if (!cokluYerler.isEmpty()) {
            h->setBackground(QColor(255, 214, 170));
            ipucu += u'\n' + tr("birden çok işaret: %1").arg(cokluYerler.join(QStringLiteral(", ")));
        }
        h->setToolTip(ipucu);
        m_kayit->setItem(0, int(a), h);
    }
    m_kayit->resizeColumnsToContents();
    const int sorun = int(m_okuma.ikiliIsaretler.size() + m_okuma.supheliIsaretler.size());
    QString durum = tr("%1 %2: okundu%3").arg(ad, sira, m_okuma.hizalama.ters ? tr(" (ters beslenmiş)") : QString());
    if (sorun > 0)
        durum += QStringLiteral(" — ") + (m_okuma.ikiliIsaretler + m_okuma.supheliIsaretler).join(QStringLiteral("; "));
    m_durum->setText(durum);
}

void taramaIleDene(QWidget *ebeveyn, TasarimModeli &model, int tmSayi, bool tmSolda)
{
    // The write-back on a copy of the records: it writes their rows and
    // columns, and trying a scan must change nothing in the design.
    TasarimVerisi kopya = model.veri();
    // The write-back asks for each field's rectangle in pixels, while the model keeps cells; a
    // field without an area answers with an empty rectangle.
    const QStringList satirlar = geriYazim(
        kopya,
        [&](int n) {
            const std::optional<Alan> a = model.alan(n);
            return a ? geo::hucredenPiksel(a->hucreler) : QRect();
        },
        tmSayi, tmSolda);
    TaramaDenemesi dlg(satirlar, ebeveyn);
    dlg.exec();
}
