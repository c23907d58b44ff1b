#pragma once

class QWidget;

// Hands a control's modal result to the window that holds it. A window that offers an invokable
// setModalResult(int) (our form base; it ends its modal loop once the value is not 0) gets it
// through that; a plain QDialog gets setResult(), which closes nothing. Other windows ignore it.
void SetFormModalResult(QWidget* form, int modalResult);
