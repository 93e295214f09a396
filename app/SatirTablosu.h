#pragma once

#include <QHeaderView>
#include <QTableView>

// The heading row of the line table. Headings are drawn two pixels from the
// left edge of their cell, never shortened with an ellipsis: the narrow handle
// column is 10 pixels wide and must still show its "•".
class BaslikSatiri : public QHeaderView
{
    Q_OBJECT

public:
    explicit BaslikSatiri(QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

// The line table: whole rows are selected, cells are never edited, and a row
// is moved by pressing on its handle cell (column 0) and dragging it onto
// another row. While dragging, a line shows where the row will land.
class SatirTablosu : public QTableView
{
    Q_OBJECT

public:
    explicit SatirTablosu(QWidget *parent = nullptr);

    // The row being dragged and the row it would land on (-1 when no drag).
    int tasinanSatir() const { return m_kaynak; }
    int hedefSatir() const { return m_hedef; }

signals:
    // A row was moved from kaynak to hedef (0-based data rows); the model
    // already holds it at its new place.
    void satirTasindi(int kaynak, int hedef);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // Tab and Shift+Tab move between cells and never leave the table.
    bool focusNextPrevChild(bool next) override;

private:
    void surukle(int y);
    void surukmeyiBitir();

    int m_kaynak = -1;
    int m_hedef = -1;
};
