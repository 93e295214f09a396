/*
 * Shows the records of a reader's output file as a table split by the form's fields, and exports
 * that table as CSV or as a workbook. The free function at the end builds the dialog from the
 * document's fields and asks for a file before showing the window. Each file opened is read into
 * records, split into a table and handed to the model, which the view draws from. An export writes
 * that same table from the model, not the file again. The path of the file shown is shared state:
 * opening sets it, and exporting needs it for the target check and the suggested name.
 */
#include "app/OkuyucuCiktisi.h"

#include "common/Komut.h"
#include "document/CiktiKorumasi.h"
#include "document/FmtDocument.h"

#include <QBrush>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

// A full reset, because another table may differ in both rows and columns; views drop their
// selection and ask for the counts again.
void OkuyucuCiktisiModeli::setTablo(const tarama::DisaTablo &tablo)
{
    beginResetModel();
    m_tablo = tablo;
    endResetModel();
}

// The table is flat: a valid parent is a cell, and cells have no children.
int OkuyucuCiktisiModeli::rowCount(const QModelIndex &ebeveyn) const
{
    return ebeveyn.isValid() ? 0 : int(m_tablo.satirlar.size());
}

int OkuyucuCiktisiModeli::columnCount(const QModelIndex &ebeveyn) const
{
    return ebeveyn.isValid() ? 0 : int(m_tablo.basliklar.size());
}

QVariant OkuyucuCiktisiModeli::data(const QModelIndex &i, int rol) const
{
    if (!i.isValid())
        return {};
    // value() gives a default for an index outside a list, so a row with no marks reads as
    // unmarked instead of failing.
    const bool isaretli = m_tablo.isaretli.value(i.row()).value(i.column());
    // Two marks in one place in the orange of the scan window's crosses.
    const bool coklu = isaretli && m_tablo.coklu.value(i.row()).value(i.column());
    switch (rol) {
    case Qt::DisplayRole:
        return m_tablo.satirlar.value(i.row()).value(i.column());
    case Qt::BackgroundRole:
        return coklu ? QVariant(QBrush(QColor(255, 214, 170)))
                     : isaretli ? QVariant(QBrush(QColor(255, 199, 206))) : QVariant();
    case Qt::ForegroundRole:
        return coklu ? QVariant(QBrush(QColor(140, 60, 0))) : isaretli ? QVariant(QBrush(QColor(156, 0, 6))) : QVariant();
    case Qt::FontRole: {
        // Records are columns of characters: a fixed pitch shows the blanks.
        QFont f(QStringLiteral("Courier New"));
        f.setBold(isaretli);
        return f;
    }
    default:
        return {};
    }
}

// Rows are numbered from 1: section 0 shows 1.
QVariant OkuyucuCiktisiModeli::headerData(int bolum, Qt::Orientation yon, int rol) const
{
    if (rol != Qt::DisplayRole)
        return {};
    return yon == Qt::Horizontal ? QVariant(m_tablo.basliklar.value(bolum)) : QVariant(bolum + 1);
}

OkuyucuCiktisiPenceresi::OkuyucuCiktisiPenceresi(const QList<tarama::KayitAlani> &alanlar, QWidget *parent,
                                                 const QString &formDosyasi)
    : QDialog(parent), m_alanlar(alanlar), m_formDosyasi(formDosyasi)
{
    setWindowTitle(tr("Okuyucu Çıktısı"));
    resize(900, 560);
    auto *ac = new QPushButton(tr("Aç..."), this);
    m_csv = new QPushButton(tr("CSV Olarak Kaydet..."), this);
    m_xlsx = new QPushButton(tr("Excel Olarak Kaydet..."), this);
    // Buttons in a dialog are auto-default, so Enter could otherwise press one and open a file
    // dialog.
    for (QPushButton *b : {ac, m_csv, m_xlsx})
        b->setAutoDefault(false);
    m_durum = new QLabel(tr("Okuyucunun çıktı dosyasını açın: her satır bir kayıt."), this);
    m_model = new OkuyucuCiktisiModeli(this);
    m_model->setTablo(tarama::bolunmusTablo({}, m_alanlar));
    m_tablo = new QTableView(this);
    m_tablo->setModel(m_model);
    m_tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tablo->horizontalHeader()->setStretchLastSection(true);

    auto *ust = new QHBoxLayout;
    ust->addWidget(ac);
    ust->addWidget(m_csv);
    ust->addWidget(m_xlsx);
    ust->addWidget(m_durum, 1);
    auto *duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(m_tablo, 1);
    // Where an export says it is done, as the main window says a save is.
    m_durumCubugu = new QStatusBar(this);
    m_durumCubugu->setSizeGripEnabled(false);
    duzen->addWidget(m_durumCubugu);

    connect(ac, &QPushButton::clicked, this, [this] { komut(this, [this] { acTiklandi(); }); });
    connect(m_csv, &QPushButton::clicked, this, [this] { komut(this, [this] { kaydetTiklandi(false); }); });
    connect(m_xlsx, &QPushButton::clicked, this, [this] { komut(this, [this] { kaydetTiklandi(true); }); });
    // Exporting takes its folder, file name and target check from the file shown, so it waits
    // until one has been opened.
    m_csv->setEnabled(false);
    m_xlsx->setEnabled(false);
}

void OkuyucuCiktisiPenceresi::dosyaAc(const QString &dosya)
{
    // Read before any member changes: when this throws, the earlier table, path and status text
    // all stay.
    const QStringList kayitlar = tarama::ciktiDosyasiOku(dosya);
    m_model->setTablo(tarama::bolunmusTablo(kayitlar, m_alanlar));
    m_tablo->resizeColumnsToContents();
    m_dosya = dosya;
    // A confirmation of the last export speaks of the file shown before.
    m_durumCubugu->clearMessage();
    // A row counts as a problem when its last cell, the one naming what is wrong, has text. last()
    // needs every row to have at least one cell.
    int sorunlu = 0;
    for (const QStringList &s : m_model->tablo().satirlar)
        if (!s.last().isEmpty())
            ++sorunlu;
    QString durum = tr("%1: %2 kayıt, %3 sorunlu").arg(QFileInfo(dosya).fileName()).arg(kayitlar.size()).arg(sorunlu);
    if (const qsizetype coklu = m_model->tablo().cokluIsaretli.count(true))
        durum += tr(", %1 kayıtta birden çok işaret").arg(coklu);
    m_durum->setText(durum);
    m_csv->setEnabled(true);
    m_xlsx->setEnabled(true);
}

void OkuyucuCiktisiPenceresi::disaAktar(const QString &dosya)
{
    // Must come before the writing: it throws when the target is the form or the file shown, while
    // both are still untouched.
    CiktiKorumasi().form(m_formDosyasi).girdi(m_dosya).cikti(dosya).denetle();
    // The name alone picks the format, whatever its case: "liste.XLSX" becomes a workbook,
    // "liste.txt" is written as CSV.
    if (QFileInfo(dosya).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
        tarama::xlsxYaz(dosya, m_model->tablo());
    else
        tarama::csvYaz(dosya, m_model->tablo());
    // Not reached when a writer throws, so a failed export is never confirmed.
    m_durumCubugu->showMessage(tr("Kaydedildi: %1").arg(QDir::toNativeSeparators(QFileInfo(dosya).absoluteFilePath())),
                               MesajSuresi);
}

bool OkuyucuCiktisiPenceresi::dosyaSor(QWidget *ebeveyn)
{
    // The first time in the form's folder, where the reader's output usually
    // lies beside it; then where the last one was.
    const QString klasor = QFileInfo(m_dosya.isEmpty() ? m_formDosyasi : m_dosya).path();
    QFileDialog dlg(ebeveyn ? ebeveyn : this, tr("Okuyucu Çıktısını Aç"), klasor,
                    tr("Okuyucu çıktısı (*.txt *.dat);;Tüm dosyalar (*)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setFileMode(QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    // An error from reading passes through to the caller; false means just that no file was
    // chosen.
    dosyaAc(dlg.selectedFiles().first());
    return true;
}

// The answer is not needed: after a cancel the table stays as it was.
void OkuyucuCiktisiPenceresi::acTiklandi()
{
    dosyaSor();
}

void OkuyucuCiktisiPenceresi::kaydetTiklandi(bool excel)
{
    const QString uzanti = excel ? QStringLiteral("xlsx") : QStringLiteral("csv");
    QFileDialog dlg(this, excel ? tr("Excel Olarak Kaydet") : tr("CSV Olarak Kaydet"), QFileInfo(m_dosya).path(),
                    excel ? tr("Excel çalışma kitabı (*.xlsx)") : tr("CSV (*.csv)"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // Added to a name typed without an extension. The button's choice reaches the export through
    // this suffix, as no format is passed on.
    dlg.setDefaultSuffix(uzanti);
    // Just the last extension is replaced: "okuma.1.txt" suggests "okuma.1.xlsx".
    dlg.selectFile(QFileInfo(m_dosya).completeBaseName() + u'.' + uzanti);
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
        disaAktar(dlg.selectedFiles().first());
}

void okuyucuCiktisiniAc(QWidget *ebeveyn, const FmtDocument &belge, const QString &formDosyasi)
{
    // The fields are taken from the document once, here; every file opened in this window is split
    // by them.
    OkuyucuCiktisiPenceresi w(tarama::kayitAlanlari(belge), ebeveyn, formDosyasi);
    // The file is what the window is for: asked first, over the main
    // window; given up, nothing opens. One that cannot be read is named
    // (the caller's error box) and nothing opens either.
    if (!w.dosyaSor(ebeveyn))
        return;
    w.exec();
}
