#pragma once

// The LINESCOPE main window: the frame holding the document windows, with
// the menus, tool bar and status bar, the commands that open documents and
// their windows, printing, the recent-file list and dropped files.

#include "RecentFileList.h"
#include "viewer/model/ChartSeries.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <QList>
#include <QMainWindow>
#include <QPrinter>
#include <QTemporaryDir>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace modem {
class ModemLibrary;
}
namespace platform {
class SettingsStore;
}

namespace viewer {

class CChartDoc;
class CChildFrame;
class CHistoryView;

// The application title in English; the windows show it in the user's
// language (applicationTitle()).
inline constexpr char kApplicationTitle[] = "ADSL Modem Line Operational Data";

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    enum class Command {
        New,
        Open,
        History,
        Close,
        Save,
        SaveAs,
        Print,
        PrintPreview,
        PrintSetup,
        Send,
        Exit,
        Copy,
        Toolbar,
        StatusBar,
        NewCarrierLoadWindow,
        NewPowerWindow,
        NewReportWindow,
        Cascade,
        Tile,
        ArrangeIcons,
        About,
        CompareWith,
    };

    // An entry of a menu or of the tool bar: a command, a separator, or the
    // place of the recent-file list.
    struct MenuEntry {
        enum class Slot { Command, Separator, RecentFiles };
        Slot slot;
        Command command = Command::New;
        MenuEntry(Command c) : slot(Slot::Command), command(c) {} // NOLINT: table entries
        MenuEntry(Slot s) : slot(s) {}                            // NOLINT: table entries
    };

    // `library` is null when the viewer's entry points are not all bound;
    // `settings` keeps the recent files (none: they are kept for the session).
    CMainFrame(modem::ModemLibrary* library, platform::SettingsStore* settings,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Creates a document (no path: a new snapshot; a path: the file) with
    // its carrier load and power windows, and the report window for a file.
    // Null when no document resulted.
    CChartDoc* openDocumentFile(const QString& path);

    // Compares the snapshot of `path` with the active document: its curves
    // go dashed over the document's charts and the differences open in a
    // carrier load and a power difference window. A file that cannot be read
    // or holds no line data is told through the message sink. False when
    // nothing was compared.
    bool compareActiveDocumentWith(const QString& path);

    CChartDoc* activeDocument() const;
    // Opens a window on the line history in `database` (the recorder's
    // database of this user when empty).
    CHistoryView* openHistoryWindow(const QString& database);
    // The history window that is active, or null.
    CHistoryView* activeHistoryView() const;
    QList<CChartDoc*> documents() const;
    QMdiArea* mdiArea() const { return mdiArea_; }
    QAction* action(Command command) const;
    QToolBar* toolBar() const { return toolBar_; }
    // The File menu shown: the empty frame's or the document windows'.
    QMenu* fileMenu() const;
    // The commands that need an active document window; greyed without one.
    static const std::vector<Command>& documentCommands();
    QStringList recentFiles() const;
    QPrinter& printer() { return printer_; }
    // Where failures to open or save a file are told; a message box by default.
    void setMessageSink(std::function<void(const QString&)> sink) {
        messageSink_ = std::move(sink);
    }
    // What Send starts to mail a file; the desktop's mail program by default.
    void setMailStarter(std::function<bool(const QString& path)> starter) {
        mailStarter_ = std::move(starter);
    }

public slots:
    void fileNew();
    void fileOpen();
    void fileHistory();
    void fileClose();
    bool fileSave();
    bool fileSaveAs();
    void filePrint();
    void filePrintPreview();
    void filePrintSetup();
    void fileSend();
    // Asks for the file to compare the active chart window's document with.
    void fileCompareWith();
    void editCopy();
    void newCarrierLoadWindow();
    void newPowerWindow();
    void newReportWindow();
    // One window above the other, each as wide as the frame.
    void tileWindows();
    void arrangeIcons();
    void about();
    // Enables the commands for the active document and switches between the
    // menus of an empty frame and of a document window.
    void updateCommands();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CChildFrame* openChartWindow(CChartDoc& document, ChartKind kind);
    CChildFrame* openReportWindow(CChartDoc& document);
    CChildFrame* openDifferenceWindow(CChartDoc& document, ChartKind kind);
    void placeComparisonWindows(CChartDoc& document);
    CChildFrame* addWindow(QWidget* view);
    void placeDocumentWindows(QMdiSubWindow* load, QMdiSubWindow* power, QMdiSubWindow* report);
    bool saveDocument(CChartDoc& document, const QString& path);
    void showMessage(const QString& text);
    void forgetPageRange();

    void createActions();
    void createCompareAction();
    void createMenus();
    QMenu* addFileMenu(const std::vector<MenuEntry>& entries);
    void createToolBar();
    void updateRecentFileActions();
    void openRecentFile();
    void updateWindowList();
    void createStatusBar();
    void updateLockIndicators();

    modem::ModemLibrary* library_;
    QMdiArea* mdiArea_ = nullptr;
    std::array<QAction*, static_cast<int>(Command::CompareWith) + 1> actions_{};
    std::array<QAction*, RecentFileList::kCapacity> recentFileActions_{};
    QList<QAction*> recentFileSeparators_;
    QMenu* emptyFileMenu_ = nullptr;
    QMenu* documentFileMenu_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QList<QAction*> windowListActions_;
    std::array<QLabel*, 3> lockIndicators_{};
    RecentFileList recentFiles_;
    QPrinter printer_;
    int untitledCount_ = 0;
    std::function<void(const QString&)> messageSink_;
    std::function<bool(const QString&)> mailStarter_;
    // Unsaved documents that were sent, in a folder of this user alone that
    // goes with the frame (the mail program reads them after Send returns).
    std::unique_ptr<QTemporaryDir> sentFiles_;
};

} // namespace viewer
