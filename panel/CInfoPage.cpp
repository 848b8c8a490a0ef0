/*
 * Builds the Information page. The base page refreshes the four far-end identity controls through
 * an InfoModel whenever the line state changes. initialiseForm fills the package block once, from
 * the settings and the companion library's name for the package. It also replaces the built-in
 * picture with the companion's when that library has one.
 */
#include "CInfoPage.h"

#include "CPanelApp.h"
#include "panel/core/InfoModel.h"
#include "panel/core/PackageInfo.h"
#include "ui_InfoPage.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace linkpanel {

CInfoPage::CInfoPage(CPanelApp& app, QWidget* parent)
    : CRefreshPage(app, kDialogId, tr("Information"), kPeriodMs,
                   {infoctl::kVendorCode, infoctl::kVendorCountryCode, infoctl::kItuRevision,
                    infoctl::kVendorSpecific},
                   std::make_unique<InfoModel>(), Rewrite::StateChange, parent),
      form_(std::make_unique<Ui::CInfoPage>()) {
    form_->setupUi(this);
    // Both blocks line their values up behind the widest caption of either.
    int captionWidth = 0;
    for (QGridLayout* grid : {form_->packageGrid, form_->farEndGrid}) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            // itemAtPosition gives null for an empty cell, which is skipped.
            if (QLayoutItem* caption = grid->itemAtPosition(row, 0)) {
                // For example, widest captions of 80 and 120 pixels give both grids a first column
                // at least 120 wide.
                captionWidth = std::max(captionWidth, caption->sizeHint().width());
            }
        }
    }
    form_->packageGrid->setColumnMinimumWidth(0, captionWidth);
    form_->farEndGrid->setColumnMinimumWidth(0, captionWidth);
    // The built-in picture, ":/linkpanel/bitmap/1100.png" for kBitmapId 1100. It stays unless
    // initialiseForm finds the companion's picture.
    form_->ctl1067->setPixmap(QPixmap(QStringLiteral(":/linkpanel/bitmap/%1.png").arg(kBitmapId)));
}

CInfoPage::~CInfoPage() = default;

void CInfoPage::initialiseForm() {
    std::string companionName;
    // Null when no companion library was loaded; the name then stays empty.
    const CompanionResources* resources = app().resourceLibrary();
    if (resources != nullptr) {
        companionName = resources->string(kCompanionNameId).toStdString();
    }
    const PackageInfo package = readPackageInfo(app().settings(), companionName);
    const PageField block[] = {{infoctl::kPackageName, package.name},
                               {infoctl::kPackageVersion, package.version},
                               {infoctl::kProvider, package.provider},
                               {infoctl::kCopyright, package.copyright}};
    for (const PageField& field : block) {
        showField(control(field.controlId), field);
    }
    // The companion library's picture replaces the applet's own.
    if (resources != nullptr) {
        const QPixmap bitmap = resources->bitmap(kBitmapId);
        // A null pixmap means the library has no such bitmap, and the built-in picture stays.
        if (!bitmap.isNull()) {
            form_->ctl1067->setPixmap(bitmap);
        }
    }
}

} // namespace linkpanel
