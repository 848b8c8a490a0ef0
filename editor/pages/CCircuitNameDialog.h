#pragma once

#include "editor/profile/ProfileModel.h"

#include <cstddef>
#include <memory>
#include <optional>

#include <QDialog>

namespace Ui {
class CircuitNameDialog;
}

namespace profilekit {

// The name of a circuit to add or rename. OK is offered only while the field
// holds text; the name is trimmed, and a name that is empty, holds \ / * ?, or
// is already used by another circuit of the profile (permanent or switched,
// compared without case) is refused while the dialog stays open.
class CCircuitNameDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 303;
    static constexpr int kNameId = 1024;

    // `renamedSlot` is the circuit being renamed, left out of the duplicate
    // check; none when adding.
    CCircuitNameDialog(const profile::ProfileModel& model, std::optional<std::size_t> renamedSlot,
                       const QString& name, QWidget* parent = nullptr);
    ~CCircuitNameDialog() override;

    // The accepted name, trimmed.
    QString name() const;

    void accept() override;

private:
    void updateOk();

    std::unique_ptr<Ui::CircuitNameDialog> ui_;
    const profile::ProfileModel& model_;
    std::optional<std::size_t> renamedSlot_;
};

} // namespace profilekit
