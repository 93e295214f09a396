#pragma once

#include "scan/KayitBolme.h"

#include <QAbstractTableModel>
#include <QDialog>

class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;

// The reader's output file of the form as a table: one row per record, the
// fields' names as columns, a last column naming what is wrong with a row.
class OkuyucuCiktisiModeli : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit OkuyucuCiktisiModeli(QObject *parent = nullptr) : QAbstractTableModel(parent) {}
    void setTablo(const tarama::DisaTablo &tablo);
    const tarama::DisaTablo &tablo() const { return m_tablo; }

    int rowCount(const QModelIndex &ebeveyn = {}) const override;
    int columnCount(const QModelIndex &ebeveyn = {}) const override;
    QVariant data(const QModelIndex &i, int rol) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override;

private:
    tarama::DisaTablo m_tablo;
};

class OkuyucuCiktisiPenceresi : public QDialog
{
    Q_OBJECT
public:
    // `formDosyasi` the form's file, when it has one: an export never
    // replaces it, nor the reader's output shown.
    OkuyucuCiktisiPenceresi(const QList<tarama::KayitAlani> &alanlar, QWidget *parent = nullptr,
                            const QString &formDosyasi = QString());

    // Reads the file into the table. Throws FmtError.
    void dosyaAc(const QString &dosya);
    // Writes the table as CSV or, for a name ending in .xlsx, as a workbook.
    // Throws FmtError, also for the file shown or the form as the target.
    void disaAktar(const QString &dosya);
    // Asks for the reader's output in a file dialog over `ebeveyn` (this
    // window when null) and shows it. False when the user gave none. Throws
    // FmtError for a file that cannot be read.
    bool dosyaSor(QWidget *ebeveyn = nullptr);
    OkuyucuCiktisiModeli *model() const { return m_model; }
    QStatusBar *durumCubugu() const { return m_durumCubugu; }

private:
    // As long as the main window shows its confirmations.
    static constexpr int MesajSuresi = 5000;

    void acTiklandi();
    void kaydetTiklandi(bool excel);

    QList<tarama::KayitAlani> m_alanlar;
    OkuyucuCiktisiModeli *m_model = nullptr;
    QTableView *m_tablo = nullptr;
    QLabel *m_durum = nullptr;
    QStatusBar *m_durumCubugu = nullptr;
    QPushButton *m_csv = nullptr;
    QPushButton *m_xlsx = nullptr;
    QString m_dosya;
    QString m_formDosyasi;
};

struct FmtDocument;

// The window over the fields of the main window's table, shown modally.
void okuyucuCiktisiniAc(QWidget *ebeveyn, const FmtDocument &belge, const QString &formDosyasi = QString());
