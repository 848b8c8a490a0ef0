/*
 * Shows the recorded line history in a widget whose charts are painted by a child canvas that
 * calls back into draw. Each range change, and each one-minute tick while the window is visible,
 * calls readHistory. readHistory opens the store read-only, reads samples, quarter bins and events
 * for the range, and rebuilds data_, readError_, the summary label and the titles. Drawing,
 * printing, the texts and the copied table are all derived from data_ and range_, so these must be
 * refreshed by readHistory before they change.
 */
#include "CHistoryView.h"

#include "ClipboardExport.h"
#include "QPainterCanvas.h"
#include "panel/history/HistoryStore.h"
#include "ui_CHistoryView.h"

#include <algorithm>
#include <chrono>

#include <QAbstractButton>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>

namespace viewer {

namespace {

// Dividing the printer's dots per inch by this gives dots per tenth of a millimetre; at 600 dpi
// that is about 2.36.
constexpr double kTenthMillimetresPerInch = 254.0;
constexpr int kRefreshMillis = 60 * 1000;
// Ten minutes of samples read ahead of the range start.
constexpr Millis kContextMillis = 10 * 60 * 1000;

// The area the charts are painted in.
class HistoryCanvas : public QWidget {
public:
    // Holds a reference to the view; it is parented inside the view's chart area, so it is
    // destroyed with the view.
    explicit HistoryCanvas(const CHistoryView& view, QWidget* parent)
        : QWidget(parent), view_(view) {
        setMinimumSize(320, 400);
        setAccessibleName(CHistoryView::tr("Line history charts"));
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        QPainterCanvas canvas(painter);
        view_.draw(canvas, {0, 0, width(), height()});
    }

private:
    const CHistoryView& view_;
};

// Milliseconds since the Unix epoch from the system clock; the default source for now_.
Millis systemNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Formats in the current locale's short date and time format.
QString shortTime(Millis time) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(time), QLocale::ShortFormat);
}

} // namespace

CHistoryView::CHistoryView(QString database, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::CHistoryView>()), database_(std::move(database)),
      now_(systemNow) {
    // setupUi must run first: chartArea and the range buttons come from it.
    ui_->setupUi(this);
    canvas_ = new HistoryCanvas(*this, ui_->chartArea);
    auto* layout = new QVBoxLayout(ui_->chartArea);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas_);

    // showRange indexes a list of the same buttons in this same order by the range's integer
    // value, so both lists must stay aligned with HistoryRange.
    const std::pair<QAbstractButton*, HistoryRange> buttons[] = {
        {ui_->ctl1501, HistoryRange::Hour},
        {ui_->ctl1502, HistoryRange::Day},
        {ui_->ctl1503, HistoryRange::Week},
        {ui_->ctl1504, HistoryRange::Month}};
    for (const auto& [button, range] : buttons) {
        // The button's label is its name for assistive technology.
        button->setAccessibleName(button->text().remove(QLatin1Char('&')));
        connect(button, &QAbstractButton::clicked, this,
                [this, range = range] { showRange(range); });
    }
    // Matches the default range_ of Day.
    ui_->ctl1502->setChecked(true);
    readHistory();
    // The recorder goes on writing: what it wrote since shows a minute later.
    auto* refresh = new QTimer(this);
    refresh->setInterval(kRefreshMillis);
    // A hidden window skips the read; the next tick after it is shown catches up.
    connect(refresh, &QTimer::timeout, this, [this] {
        if (isVisible()) {
            reload();
        }
    });
    refresh->start();
}

CHistoryView::~CHistoryView() = default;

void CHistoryView::showRange(HistoryRange range) {
    range_ = range;
    QAbstractButton* buttons[] = {ui_->ctl1501, ui_->ctl1502, ui_->ctl1503, ui_->ctl1504};
    // Keeps the checked button right when the range changes in code, as reload does.
    buttons[static_cast<int>(range)]->setChecked(true);
    readHistory();
}

void CHistoryView::readHistory() {
    readError_.clear();
    // If the store cannot be opened, the range ends at the clock time, and data_ is still rebuilt
    // from empty input.
    Millis latest = now_();
    std::vector<history::Sample> samples;
    std::vector<history::Bin> quarters;
    std::vector<history::Event> events;
    Millis until = historyRangeEnd(range_, latest);
    try {
        const history::HistoryStore store(database_.toStdString(),
                                          history::HistoryStore::Mode::Read);
        // A line on a fast clock records ahead of this one: the ranges end at
        // its newest record then.
        if (const std::optional<history::Sample> last = store.lastSample()) {
            latest = std::max(latest, last->time);
        }
        // Worked again because latest may have moved forward to the newest sample.
        until = historyRangeEnd(range_, latest);
        // For an hour range whose layout length is 3 600 000 ms, since is one hour before until,
        // and samples are read from 4 200 000 ms before until.
        const Millis since = until - historyLayout(range_).length;
        // A few minutes before the range too: the first errors in it are
        // counted from the sample before.
        samples = store.readSamples(since - kContextMillis, until);
        quarters = store.readBins(history::BinSize::Quarter, since, until);
        events = store.readEvents(since, until);
    } catch (const history::HistoryError& error) {
        // A vector filled before the failing read keeps what it read; the rest stay empty, and
        // buildHistoryData still runs below.
        readError_ = QString::fromStdString(error.what());
    }
    data_ = buildHistoryData(range_, until, samples, quarters, events);
    const QString summary = summaryText();
    ui_->ctl1505->setText(summary);
    // The summary is read out after its caption.
    ui_->ctl1505->setAccessibleName(tr("Recorded") + QStringLiteral(": ") + summary);
    const QString title = windowTitleText();
    setWindowTitle(title);
    if (QWidget* frame = parentWidget()) {
        frame->setWindowTitle(title);
    }
    // The main frame listens for this and puts the range into its own title.
    emit titleChanged();
    // Only a repaint is requested; the canvas reads data_ when it paints.
    canvas_->update();
}

QString CHistoryView::windowTitleText() const {
    const char* const names[] = {QT_TR_NOOP("Last Hour"), QT_TR_NOOP("Last Day"),
                                 QT_TR_NOOP("Last Week"), QT_TR_NOOP("Last Month")};
    return tr("Line History - %1").arg(tr(names[static_cast<int>(range_)]));
}

QString CHistoryView::summaryText() const {
    if (!readError_.isEmpty()) {
        // A missing file is told apart from one that exists but cannot be read.
        if (!QFileInfo::exists(database_)) {
            return tr("Nothing recorded yet in %1: the recorder is started with "
                      "\"adslstat record\".")
                .arg(database_);
        }
        return tr("The line history %1 cannot be read: %2").arg(database_, readError_);
    }
    // Counts the markers of one kind in the range just read.
    const auto count = [this](history::EventKind kind) {
        return std::count_if(data_.markers.begin(), data_.markers.end(),
                             [kind](const history::Event& event) { return event.kind == kind; });
    };
    // The two-string arg fills %1 and %2 in one pass; the numeric args then fill %3 to %5 in
    // order.
    return tr("%1 to %2; samples: %3, retrains: %4, failures: %5")
        .arg(shortTime(data_.since), shortTime(data_.until))
        .arg(data_.sampleCount)
        .arg(count(history::EventKind::Retrain))
        .arg(count(history::EventKind::Failure));
}

HistoryTexts CHistoryView::texts() const {
    HistoryTexts texts;
    // For example, the window title, then ": ", then the start time, " - " and the end time, in
    // the locale's short format.
    texts.title = (windowTitleText() + QStringLiteral(": ") + shortTime(data_.since) +
                   QStringLiteral(" - ") + shortTime(data_.until))
                      .toStdString();
    texts.downstream = tr("Downstream").toStdString();
    texts.upstream = tr("Upstream").toStdString();
    texts.units = {tr("Noise margin (dB)").toStdString(), tr("Attenuation (dB)").toStdString(),
                   tr("Bit rate (kbps)").toStdString(), tr("CRC errors").toStdString()};
    texts.retrain = tr("Retrain").toStdString();
    texts.failure = tr("Failure").toStdString();
    texts.gap = tr("Recorder stopped").toStdString();
    texts.nothingRecorded = tr("Nothing recorded in this range").toStdString();
    return texts;
}

// The last argument false selects screen layout; drawPrinted passes true with the fixed printed
// frame.
void CHistoryView::draw(Canvas& canvas, const Rect& frame) const {
    drawHistory(canvas, data_, texts(), frame, false);
}

void CHistoryView::drawPrinted(Canvas& canvas) const {
    drawHistory(canvas, data_, texts(), printedHistoryPlace().frame, true);
}

// Draws one page; the page count is not asked for, as the print dialog is limited to page 1.
bool CHistoryView::print(QPrinter& printer) const {
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    // The page is laid out in tenths of a millimetre with y pointing up.
    QPainterCanvas canvas = QPainterCanvas::forPage(painter, painter.device()->logicalDpiY() /
                                                                 kTenthMillimetresPerInch);
    drawPrinted(canvas);
    painter.end();
    return true;
}

std::string CHistoryView::tableText() const {
    return historyTableText(windowTitleText().toStdString(), data_);
}

void CHistoryView::copy() {
    copyTableToClipboard(this, tableText());
}

} // namespace viewer
