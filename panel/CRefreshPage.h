#pragma once

#include "CTimedPage.h"
#include "panel/core/PageFields.h"
#include "panel/core/PageModel.h"
#include "panel/core/RefreshInFlight.h"

#include <memory>

namespace linkpanel {

// A timed page that shows modem records: the Line, Errors, Defects and
// Information pages. A page states only what differs: its model (what it
// fetches for a line state and how it formats it, panel/core/PageModel.h),
// its controls (from its form, with their tooltips) and its rewrite rule.
//
// Each refresh runs on the applet's modem caller: it queries the line state
// before taking the applet lock, does nothing once the applet is closing
// (nor, on a page that rewrites on a change of line state, while the state
// stays), lets the model fetch and format under the lock and picks the fields
// the rewrite rule writes. Only when a control must change does it hand them
// to the user-interface thread, which writes them: a text into a label
// (announced with its caption, see CPropertyPage::showText), a mark into a
// check box. A refresh that finds every field as shown posts nothing (a page
// that writes every field does so at activation and when any field changed).
//
// While a refresh is in flight the caller owns the model, the shown fields
// and the writes; a timer event in that time is dropped (an activation is
// kept for the next refresh), so a library call that answers late holds up
// this page's refresh only. A page of its own:
//
//   CErrorPage::CErrorPage(CPanelApp& app, QWidget* parent)
//       : CRefreshPage(app, 103, tr("Errors"), 1000, {1010, ..., 1021},
//                      std::make_unique<ErrorPageModel>(), Rewrite::ChangedFields, parent) {
//       ui_->setupUi(this);  // the form: controls named ctl<id>
//   }
class CRefreshPage : public CTimedPage {
    Q_OBJECT

public:
    CRefreshPage(CPanelApp& app, int dialogId, const QString& title, int periodMs,
                 std::vector<int> tooltipIds, std::unique_ptr<PageModel> model, Rewrite rewrite,
                 QWidget* parent = nullptr);
    ~CRefreshPage() override;

    // Read them only while no refresh is in flight.
    const PageModel& model() const { return *model_; }
    const ShownFields& shown() const { return shown_; }
    // A refresh was started and its writes are not applied yet.
    bool isRefreshInFlight() const { return inFlight_.inFlight(); }

    // Writes one field into its control.
    static void showField(QWidget* control, const PageField& field);

protected:
    // Runs at initialisation after the tooltips and the reset of what the
    // page showed (the subscriber line of the Line page is set here).
    virtual void initialiseForm() {}

private:
    void initialisePage() final;
    void refreshPage(bool activation) final;
    // On the modem caller: fetch, format, compare; true when writes_ holds
    // writes to apply.
    bool fetchFields(bool activation);
    // On the user-interface thread: writes writes_ and ends the refresh.
    void applyWrites();

    std::unique_ptr<PageModel> model_;
    ShownFields shown_;
    PageFields next_;
    PageFields writes_;
    RefreshInFlight inFlight_;
    bool activationPending_ = false;
};

} // namespace linkpanel
