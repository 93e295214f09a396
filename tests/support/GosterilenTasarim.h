#pragma once

#include "design/FrmDesignu.h"

#include <QTest>

#include <memory>

// A design window on `belge` as the window tests look at it: pictures for
// `izgara` and `serit` rows, not maximized (the offscreen screen is small),
// shown and exposed.
inline std::unique_ptr<TFrmDesign> gosterilenTasarim(TasarimModeli &belge, int izgara = 64, int serit = 60)
{
    auto w = std::make_unique<TFrmDesign>(belge);
    w->resimYukseklikleri(izgara * 17, serit * 17);
    w->setWindowState(Qt::WindowNoState);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("design window not exposed");
    return w;
}
