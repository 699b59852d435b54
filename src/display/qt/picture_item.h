/*
 * Declares a Qt Quick item that paints a picture through its own scene graph node, from named
 * sources or from pixels handed over in C++. QML writes its fields directly, without setters, and
 * a change emits one of two signals: one for the three strings that say what to show, the other
 * for the values that say how it looks.
 */
#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace Vyrmane {

/// The item behind the kit's `Picture`, where its properties are described.
class PictureItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER source NOTIFY sourceChanged)
    Q_PROPERTY(QString fallback MEMBER fallback NOTIFY sourceChanged)
    Q_PROPERTY(QString drawing MEMBER drawing NOTIFY sourceChanged)
    Q_PROPERTY(QString mode MEMBER mode NOTIFY lookChanged)
    Q_PROPERTY(QString material MEMBER material NOTIFY lookChanged)
    Q_PROPERTY(QColor color MEMBER color NOTIFY lookChanged)
    Q_PROPERTY(double radius MEMBER radius NOTIFY lookChanged)
    Q_PROPERTY(double resolution MEMBER resolution NOTIFY lookChanged)
    Q_PROPERTY(double fillAmount MEMBER fill_amount NOTIFY lookChanged)

public:
    explicit PictureItem(QQuickItem* parent = nullptr);

    /// Shown instead of `source`, unless null.
    void SetPixels(const QImage& value);
    bool HasPixels() const { return !pixels.isNull(); }

signals:
    void sourceChanged();
    void lookChanged();

protected:
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void Refresh();

    // Assigning these fields in C++ emits nothing: the NOTIFY signals come from writes through the
    // property system, as QML makes them.
    QString source;
    QString fallback;
    QString drawing;
    QString mode = "fit";
    QString material;
    QColor color = Qt::white;
    double radius = 0;
    double resolution = 1;
    double fill_amount = 1;
    QImage pixels;

    QString shown;  ///< The first of source, fallback and drawing that can be drawn.
    bool resolved = false;
};

}  // namespace Vyrmane
