/*
 * Keeps the working copy of one photo's lines and caption while they are edited. setPhoto() fills
 * it, and result() puts it back together with the photo it came from. A new line takes two calls
 * of tap() and then finishLine(), which adds it or drops the points. Editing methods call
 * remember() before they change anything, while undo() and redo() pass snapshots between two
 * stacks through restore(). Coordinates stay between 0 and 1 throughout, which moveBy() depends
 * on.
 */
#include "features/measures/presentation/measure_annotator_model.h"

#include "core/data/ids.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace ostrelo {

namespace {
// std::clamp would pass NaN through, so a value that is not finite becomes 0 first.
double unit(double v) {
    return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0;
}
constexpr int kMaxUndo = 200;
} // namespace

MeasureAnnotatorModel::MeasureAnnotatorModel(QObject* parent)
    : QObject(parent) {}

QVariant MeasureAnnotatorModel::photo() const {
    return QVariant::fromValue(m_photo);
}

void MeasureAnnotatorModel::setPhoto(const QVariant& photo) {
    // A variant that holds no MeasurePhoto leaves an empty photo without lines.
    m_photo = photo.canConvert<MeasurePhoto>() ? photo.value<MeasurePhoto>() : MeasurePhoto{};
    m_lines.clear();
    // Stored ends may lie outside the picture; cutting them here gives the later moves ends within
    // 0 to 1 to start from.
    for (const MeasureLine& line : m_photo.lines)
        m_lines.append(line.clipped());
    m_caption = m_photo.attachment.caption;
    m_first.reset();
    m_second.reset();
    m_selected.clear();
    m_undo.clear();
    m_redo.clear();
    m_captionEdited = false;
    // Signals go out only after every field is set, so a handler that reads several properties
    // sees one consistent state. The keyboard cursor keeps its place from the photo before.
    emit photoChanged();
    emit linesChanged();
    emit pendingChanged();
    emit captionChanged();
    emit selectedChanged();
    emit historyChanged();
}

QVariantList MeasureAnnotatorModel::lines() const {
    QVariantList list;
    for (const MeasureLine& line : m_lines)
        list.append(QVariantMap{{QStringLiteral("lineId"), line.id},
                                {QStringLiteral("x1"), line.x1},
                                {QStringLiteral("y1"), line.y1},
                                {QStringLiteral("x2"), line.x2},
                                {QStringLiteral("y2"), line.y2},
                                {QStringLiteral("label"), line.label}});
    return list;
}

// Must run before the change, since it stores the state to return to. A new edit also empties
// redo, whose snapshots would lead away from a state that no longer follows.
void MeasureAnnotatorModel::remember() {
    m_undo.append(Snapshot{m_lines, m_caption});
    if (m_undo.size() > kMaxUndo)
        m_undo.removeFirst();
    m_redo.clear();
    emit historyChanged();
}

// Serves undo and redo alike; the caller has already put the current state on the opposite stack.
// The selection survives only if its line exists in the restored list.
void MeasureAnnotatorModel::restore(const Snapshot& snapshot) {
    m_lines = snapshot.lines;
    if (m_caption != snapshot.caption) {
        m_caption = snapshot.caption;
        emit captionChanged();
    }
    if (!m_selected.isEmpty() && !find(m_selected)) {
        m_selected.clear();
        emit selectedChanged();
    }
    // The next typing into the caption then starts an undo step of its own.
    m_captionEdited = false;
    emit linesChanged();
    emit historyChanged();
}

void MeasureAnnotatorModel::setLines(QList<MeasureLine> lines) {
    m_lines = std::move(lines);
    emit linesChanged();
}

// The pointer leads into m_lines and holds only until that list is next changed or replaced.
MeasureLine* MeasureAnnotatorModel::find(const QString& lineId) {
    for (MeasureLine& line : m_lines)
        if (line.id == lineId)
            return &line;
    return nullptr;
}

void MeasureAnnotatorModel::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    // Only the first change of a run takes a snapshot: typing "abc" letter by letter is undone in
    // one step. Another edit, an undo or a redo ends the run.
    if (!m_captionEdited) {
        remember();
        m_captionEdited = true;
    }
    m_caption = caption;
    emit captionChanged();
}

void MeasureAnnotatorModel::select(const QString& lineId) {
    // An id that matches no line clears the selection, so m_selected does not take on an unknown
    // id.
    const QString wanted = find(lineId) ? lineId : QString();
    if (wanted == m_selected)
        return;
    m_selected = wanted;
    emit selectedChanged();
}

bool MeasureAnnotatorModel::tap(double x, double y) {
    if (m_second)
        return false; // the prompt is open
    const QPointF point(unit(x), unit(y));
    // The cursor follows the tap, so the keyboard carries on from the point last set.
    m_cursor = point;
    emit cursorChanged();
    if (!m_first) {
        m_first = point;
        emit pendingChanged();
        return false;
    }
    m_second = point;
    emit pendingChanged();
    return true;
}

void MeasureAnnotatorModel::finishLine(bool save, const QString& label) {
    // Without both points there is no line to add, even when `save` is set, and a lone first point
    // is dropped.
    if (!m_first || !m_second) {
        cancelPoint();
        return;
    }
    if (save) {
        remember();
        m_captionEdited = false;
        QList<MeasureLine> lines = m_lines;
        lines.append(
            MeasureLine{newId(), m_first->x(), m_first->y(), m_second->x(), m_second->y(), label});
        setLines(lines);
    }
    cancelPoint();
}

void MeasureAnnotatorModel::cancelPoint() {
    if (!m_first && !m_second)
        return;
    m_first.reset();
    m_second.reset();
    emit pendingChanged();
}

void MeasureAnnotatorModel::removeLine(const QString& lineId) {
    if (!find(lineId))
        return;
    remember();
    m_captionEdited = false;
    // The list is changed as a copy and stored through setLines(), so the snapshot just taken
    // keeps the removed line.
    QList<MeasureLine> lines = m_lines;
    lines.removeIf([&](const MeasureLine& l) { return l.id == lineId; });
    setLines(lines);
    if (m_selected == lineId) {
        m_selected.clear();
        emit selectedChanged();
    }
}

void MeasureAnnotatorModel::setLabel(const QString& lineId, const QString& label) {
    MeasureLine* line = find(lineId);
    if (!line || line->label == label)
        return;
    remember();
    m_captionEdited = false;
    line->label = label;
    emit linesChanged();
}

QVariantMap MeasureAnnotatorModel::hitTest(double x, double y, double radiusX,
                                           double radiusY) const {
    // A radius that is not positive falls back to 2 % of the picture. For 20 pixels on a picture
    // of 400 × 300 the caller passes 0.05 and about 0.067.
    const double rx = radiusX > 0 ? radiusX : 0.02;
    const double ry = radiusY > 0 ? radiusY : 0.02;
    // Measured in the radius as a unit, so that a non-square picture hits the same on both
    // axes.
    const auto distance = [&](double ax, double ay) {
        return std::hypot((ax - x) / rx, (ay - y) / ry);
    };
    // The latest line lies on top: it wins.
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        // The ends of all lines are tried before any line's body, so an end stays within reach
        // under a later line that crosses it. The second end is tried first and wins where both
        // are in range.
        const MeasureLine& l = m_lines.at(i);
        if (distance(l.x2, l.y2) <= 1)
            return {{QStringLiteral("lineId"), l.id}, {QStringLiteral("end"), 2}};
        if (distance(l.x1, l.y1) <= 1)
            return {{QStringLiteral("lineId"), l.id}, {QStringLiteral("end"), 1}};
    }
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        const MeasureLine& l = m_lines.at(i);
        const double dx = (l.x2 - l.x1) / rx, dy = (l.y2 - l.y1) / ry;
        const double px = (x - l.x1) / rx, py = (y - l.y1) / ry;
        const double length2 = dx * dx + dy * dy;
        // t is the spot on the line nearest to the point, held between the two ends; a line
        // without length uses its first end. For (0.2, 0.5) to (0.6, 0.5), radii of 0.02 and the
        // point (0.4, 0.51), t is 0.5 and the distance 0.5, which is a hit.
        const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0;
        if (std::hypot(px - t * dx, py - t * dy) <= 1)
            return {{QStringLiteral("lineId"), l.id}, {QStringLiteral("end"), 0}};
    }
    return {};
}

// The snapshot is taken at once, so a press without any movement also adds an undo step.
void MeasureAnnotatorModel::beginMove() {
    remember();
    m_captionEdited = false;
}

void MeasureAnnotatorModel::moveEnd(const QString& lineId, int end, double x, double y) {
    // Looked up again on each move: the non-const loop in find() detaches m_lines from the
    // snapshot beginMove() took, so the writes below leave that snapshot alone.
    MeasureLine* line = find(lineId);
    if (!line)
        return;
    if (end == 1) {
        line->x1 = unit(x);
        line->y1 = unit(y);
    } else if (end == 2) {
        line->x2 = unit(x);
        line->y2 = unit(y);
    } else {
        return;
    }
    emit linesChanged();
}

void MeasureAnnotatorModel::moveBy(const QString& lineId, double dx, double dy) {
    MeasureLine* line = find(lineId);
    if (!line || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    // The whole line moves only as far as its ends stay on the picture.
    const double minX = std::min(line->x1, line->x2), maxX = std::max(line->x1, line->x2);
    const double minY = std::min(line->y1, line->y2), maxY = std::max(line->y1, line->y2);
    // Both ends get the same shift, which keeps length and slope. With ends at 0.2 and 0.9 a dx of
    // 0.3 is cut to 0.1. The bounds are in order only because both ends already lie within 0 to 1.
    dx = std::clamp(dx, -minX, 1 - maxX);
    dy = std::clamp(dy, -minY, 1 - maxY);
    line->x1 += dx;
    line->x2 += dx;
    line->y1 += dy;
    line->y2 += dy;
    emit linesChanged();
}

void MeasureAnnotatorModel::nudge(double dx, double dy) {
    if (!m_selected.isEmpty() && find(m_selected)) {
        // Each call is its own undo step, unlike a drag, which shares one.
        beginMove();
        moveBy(m_selected, dx, dy);
        return;
    }
    m_cursor = QPointF(unit(m_cursor.x() + dx), unit(m_cursor.y() + dy));
    emit cursorChanged();
}

bool MeasureAnnotatorModel::place() {
    return tap(m_cursor.x(), m_cursor.y());
}

void MeasureAnnotatorModel::selectNext() {
    if (m_lines.isEmpty()) {
        select(QString());
        return;
    }
    // With nothing selected the index stays -1, so the next line is the first one; after the last,
    // the empty id clears the selection.
    qsizetype index = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).id == m_selected)
            index = i;
    select(index + 1 < m_lines.size() ? m_lines.at(index + 1).id : QString());
}

void MeasureAnnotatorModel::undo() {
    if (m_undo.isEmpty())
        return;
    // The current state is saved before restore() overwrites it. remember() would not do here, as
    // it empties the redo stack.
    m_redo.append(Snapshot{m_lines, m_caption});
    const Snapshot last = m_undo.takeLast();
    restore(last);
}

void MeasureAnnotatorModel::redo() {
    if (m_redo.isEmpty())
        return;
    // Pushed directly for the same reason: remember() would discard the redo steps still waiting.
    m_undo.append(Snapshot{m_lines, m_caption});
    const Snapshot next = m_redo.takeLast();
    restore(next);
}

QVariant MeasureAnnotatorModel::result() const {
    // Starts from the photo as it was set, so the attachment's other data goes along; m_photo
    // itself stays unchanged and photo() still gives the unedited one.
    MeasurePhoto photo = m_photo;
    photo.attachment = photo.attachment.withCaption(m_caption);
    photo.lines = m_lines;
    return QVariant::fromValue(photo);
}

} // namespace ostrelo
