#pragma once

#include "CTimedPage.h"
#include "panel/core/PageFields.h"
#include "panel/core/PageModel.h"

#include <memory>

namespace linkpanel {

// A timed page that shows modem records: the Line, Errors, Defects and
// Information pages. A page states only what differs: its model (what it
// fetches for a line state and how it formats it, panel/core/PageModel.h),
// its controls (from its form, with their tooltips) and its rewrite rule.
//
// Each refresh queries the line state before taking the applet lock, does
// nothing once the applet is closing (nor, on a page that rewrites on a
// change of line state, while the state stays), lets the model fetch and
// format under the lock and writes the fields the rewrite rule picks: a text
// into a label (announced with its caption, see CPropertyPage::showText), a
// mark into a check box. A page of its own:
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

    const PageModel& model() const { return *model_; }
    const ShownFields& shown() const { return shown_; }

    // Writes one field into its control.
    static void showField(QWidget* control, const PageField& field);

protected:
    // Runs at initialisation after the tooltips and the reset of what the
    // page showed (the subscriber line of the Line page is set here).
    virtual void initialiseForm() {}

private:
    void initialisePage() final;
    void refreshPage(bool activation) final;

    std::unique_ptr<PageModel> model_;
    ShownFields shown_;
};

} // namespace linkpanel
