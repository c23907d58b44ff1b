/*
 * Replies to the program's prompts from a fixed set of answers, so that each call returns at once
 * and no box is drawn.
 */
#include "BenchDialogs.h"
#include "TForm.h"

#include <cstdio>

void BenchDialogs::install(Answers answers) {
    Dialogs::install(std::make_shared<BenchDialogs>(std::move(answers)));
}

void BenchDialogs::playModalsWithOk() {
    TForm::setModalHook([](TForm& f) {
        f.PlayShow();
        return mrOk;
    });
}

int BenchDialogs::messageDlg(const QString& text, MsgType, int buttons) {
    const bool question = buttons & mbYes;
    if (m_answers.echoMessages && !question)
        std::fprintf(stderr, "%s\n", qPrintable(text));
    // A box without a Yes button returns mrOk whatever the answers say.
    return question && m_answers.yesToQuestions ? mrYes : mrOk;
}

bool BenchDialogs::inputQuery(const QString&, const QString&, QString& value) {
    if (m_answers.input)
        value = *m_answers.input;
    // Without a text, value keeps the caller's default and inputConfirmed alone decides the
    // result.
    return m_answers.inputConfirmed || m_answers.input.has_value();
}
