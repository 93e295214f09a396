#pragma once

#include "document/FmtDocument.h"

#include "document/Denetim.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

// The line table's cells, read straight from the document's rows: the view
// keeps no copy, so a file of 100 000 lines costs one list and nothing per cell.
//
// The document is changed by plain code (the document operations, the design
// command), not through this model, so the model remembers the row count it
// last announced and compares it in yenile(); a view never asks for a row the
// model has not announced, and data() stays in bounds even if the document
// shrank before yenile() was called.
class SatirModeli : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SatirModeli(FmtDocument &belge, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Moves one row to the place the view dropped it (the standard move API,
    // so views keep their selection on the moved row).
    bool moveRows(const QModelIndex &kaynakUst, int kaynak, int adet, const QModelIndex &hedefUst,
                  int hedef) override;

    // The headings of the heading row, set once the window is created.
    void setBasliklar(const QStringList &basliklar);

    // After the document changed in any way: announces a new row count as a
    // reset, the same row count as changed cells (keeping selection and scroll).
    void yenile();

    // Row commands: the document's rows and the view change together.
    void satirEkle();
    void satirSil(int satir);
    void satiriBosalt(int satir);

    // Checks the rows again (the header fields changed, say) and shows the
    // rows whose marks changed.
    void sorunlariYenile();

    // The problems of each data row (0-based): what the checks find in the
    // text a save would write, the row's own line and the lines it clashes
    // with. Recomputed whenever the table is refreshed or changed.
    struct SatirSorunu
    {
        QStringList metinler;
        int digerleri = 0;   // more texts than the tooltip shows
        bool hata = false;   // at least one that the reader would misread
    };
    const QHash<int, SatirSorunu> &sorunlar() const;

private:
    // The rows are checked when they are next shown, once however many
    // changes came before.
    void denetimiBoz();
    void denetle() const;

    FmtDocument &m_belge;
    QStringList m_basliklar;
    int m_satirSayisi = 0;
    mutable QHash<int, SatirSorunu> m_sorunlar;
    mutable bool m_denetlendi = false;
};
