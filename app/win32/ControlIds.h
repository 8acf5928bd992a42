#pragma once

namespace voxtane {

// The controls' ids, in the order the window creates them: the order that Tab follows,
// that puts each label panel right before the field it names, and that lays an earlier
// control above a later one where they overlap (the group box lies under its check
// boxes). Above IDOK and IDCANCEL, which the dialog manager sends for Enter and Escape.
enum ControlId : int {
    IdRadioButton1 = 100,
    IdRadioButton2,
    IdPanel1,
    IdNValEdit1,
    IdCheckBox1,
    IdCheckBox6,
    IdCheckBox4,
    IdCheckBox2,
    IdCheckBox3,
    IdGroupBox1,
    IdPanel4,
    IdEdit1,
    IdPanel2,
    IdEdit2,
    IdPanel3,
    IdNValEdit2,
    IdCheckBox7,
    IdButton1,
    IdMemo1,
};

} // namespace voxtane
