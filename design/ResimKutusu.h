#pragma once

#include <QImage>
#include <QWidget>

// A picture on the sheet (the grid, the strips, the rubber band, the
// placeholder): the picture is drawn unscaled from the widget's top-left
// corner, so a widget made shorter than its picture shows the picture's top
// part, and a taller one shows the sheet below it.
class ResimKutusu : public QWidget
{
    Q_OBJECT

public:
    explicit ResimKutusu(QWidget *parent = nullptr, const QImage &resim = QImage());

    const QImage &resim() const { return m_resim; }
    void setResim(const QImage &resim);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_resim;
};
