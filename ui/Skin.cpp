#include "ui/Skin.h"

#include <QApplication>
#include <QFile>

namespace ui {

void ApplySkinFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray sheet = file.readAll();
    file.close();
    const QByteArray marker(SkinMarker.data(), static_cast<qsizetype>(SkinMarker.size()));
    if (!sheet.startsWith(marker))
        return;
    qApp->setStyleSheet(QString::fromUtf8(sheet));
}

} // namespace ui
