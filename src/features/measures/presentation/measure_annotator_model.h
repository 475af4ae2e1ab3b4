#pragma once

#include "features/measures/domain/measure_sheet.h"

#include <QObject>
#include <QPointF>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ostrelo {

// The state of the photo annotator: the lines being drawn on one photo (each end a fraction
// of the picture's width and height, so the lines stay on their spot at every zoom and
// size), the pending first point, the caption, the chosen line and undo/redo within the
// dialog. A tap, a drag and the keyboard all come here as fractions; every one is clamped to
// the picture. Nothing leaves the dialog before result().
class MeasureAnnotatorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The MeasurePhoto to annotate; setting it starts over (no undo, nothing pending).
    Q_PROPERTY(QVariant photo READ photo WRITE setPhoto NOTIFY photoChanged)
    Q_PROPERTY(QVariant attachment READ attachment NOTIFY photoChanged)
    // Per line, in drawing order: {lineId, x1, y1, x2, y2, label}.
    Q_PROPERTY(QVariantList lines READ lines NOTIFY linesChanged)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY linesChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
    Q_PROPERTY(double pendingX READ pendingX NOTIFY pendingChanged)
    Q_PROPERTY(double pendingY READ pendingY NOTIFY pendingChanged)
    // The second point while the measurement prompt is open.
    Q_PROPERTY(bool prompting READ prompting NOTIFY pendingChanged)
    Q_PROPERTY(QString caption READ caption WRITE setCaption NOTIFY captionChanged)
    // The chosen line ("" for none): moved by the arrow keys, removed by Delete.
    Q_PROPERTY(QString selectedId READ selectedId WRITE select NOTIFY selectedChanged)
    // The keyboard's point, a fraction of the picture like the lines.
    Q_PROPERTY(double cursorX READ cursorX NOTIFY cursorChanged)
    Q_PROPERTY(double cursorY READ cursorY NOTIFY cursorChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)
public:
    explicit MeasureAnnotatorModel(QObject* parent = nullptr);

    QVariant photo() const;
    void setPhoto(const QVariant& photo);
    QVariant attachment() const { return QVariant::fromValue(m_photo.attachment); }
    QVariantList lines() const;
    int lineCount() const { return int(m_lines.size()); }
    bool pending() const { return m_first.has_value(); }
    double pendingX() const { return m_first ? m_first->x() : 0; }
    double pendingY() const { return m_first ? m_first->y() : 0; }
    bool prompting() const { return m_second.has_value(); }
    QString caption() const { return m_caption; }
    void setCaption(const QString& caption);
    QString selectedId() const { return m_selected; }
    void select(const QString& lineId);
    double cursorX() const { return m_cursor.x(); }
    double cursorY() const { return m_cursor.y(); }
    bool canUndo() const { return !m_undo.isEmpty(); }
    bool canRedo() const { return !m_redo.isEmpty(); }

    const QList<MeasureLine>& lineList() const { return m_lines; }

    // A tap at (x, y), fractions of the picture (clamped to it): the first point, or the
    // second, which asks for the measurement (`prompting`); gives true when it asks.
    Q_INVOKABLE bool tap(double x, double y);
    // The prompt closed: with `save`, a new line from the first to the second point labelled
    // `label` as typed; either way nothing is pending afterwards.
    Q_INVOKABLE void finishLine(bool save, const QString& label);
    // Drops the pending point.
    Q_INVOKABLE void cancelPoint();
    Q_INVOKABLE void removeLine(const QString& lineId);
    Q_INVOKABLE void setLabel(const QString& lineId, const QString& label);
    // The end (1 or 2) of the line within `radiusX`/`radiusY` of (x, y), as {lineId, end};
    // else the line passing within that distance as {lineId, end: 0}; else an empty map.
    Q_INVOKABLE QVariantMap hitTest(double x, double y, double radiusX, double radiusY) const;
    // Dragging: beginMove() once when the press starts (one undo step for the whole drag),
    // then moveEnd() for an end (1 or 2) to (x, y), or moveBy() for the whole line.
    Q_INVOKABLE void beginMove();
    Q_INVOKABLE void moveEnd(const QString& lineId, int end, double x, double y);
    Q_INVOKABLE void moveBy(const QString& lineId, double dx, double dy);
    // The keyboard: arrows move the chosen line, else the cursor, by (dx, dy); `place`
    // taps at the cursor; `selectNext` chooses the next line (and none after the last).
    Q_INVOKABLE void nudge(double dx, double dy);
    Q_INVOKABLE bool place();
    Q_INVOKABLE void selectNext();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // The photo with the caption and lines of the dialog (a MeasurePhoto).
    Q_INVOKABLE QVariant result() const;

signals:
    void photoChanged();
    void linesChanged();
    void pendingChanged();
    void captionChanged();
    void selectedChanged();
    void cursorChanged();
    void historyChanged();

private:
    struct Snapshot {
        QList<MeasureLine> lines;
        QString caption;
    };
    void remember();
    void restore(const Snapshot& snapshot);
    void setLines(QList<MeasureLine> lines);
    MeasureLine* find(const QString& lineId);

    MeasurePhoto m_photo;
    QList<MeasureLine> m_lines;
    QString m_caption;
    std::optional<QPointF> m_first;
    std::optional<QPointF> m_second;
    QString m_selected;
    QPointF m_cursor{0.5, 0.5};
    QList<Snapshot> m_undo;
    QList<Snapshot> m_redo;
    bool m_captionEdited = false; // typing into the caption is one undo step
};

} // namespace ostrelo
