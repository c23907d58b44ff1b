#pragma once
#include <memory>

class Report;
class ReportForm;

// Turns a form table into a Report: its bands, and on them the controls of its items in stored order
// (a band's boxes first unless the form says otherwise), every size in design pixels.
namespace ReportFormBuilder {
std::unique_ptr<Report> build(const ReportForm& form);
}
