/*
 * Checks the about dialog: each label's text and frame, found by object name, its fixed size and
 * colours, the link label's colour and underline on hover, that clicking the link opens its https
 * address, and closing with Esc or OK. Every test function works on the one `box_` member, so
 * state one function leaves is seen by the next. For that reason linkColoursFollowTheMouse hides
 * the box again, and escapeAndOkClose checks that exec() leaves the texts unchanged.
 */
#include "shell/about_box.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "shell/link_label.h"

using namespace loris;

// Stands in for the browser: the link's click opens its address here.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> opened;
 public slots:
  // The slot is found by name, so it must match the "open" passed to setUrlHandler.
  void open(const QUrl& url) { opened << url; }
};

class AboutBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void texts_data();
  void texts();
  void layout();
  void linkColoursFollowTheMouse();
  void linkOpensTheMakersSite();
  void escapeAndOkClose_data();
  void escapeAndOkClose();

 private:
  // Built once with the test object and shared by every test function.
  TFormAbout box_;
};

void AboutBoxTest::texts_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  // Each row pairs a label's object name with its expected text. texts() runs once per row.
  QTest::newRow("firm 1") << "LabelFirm1" << QStringLiteral("Производственное объединение");
  QTest::newRow("firm 2") << "LabelFirm2" << QStringLiteral("ЛОРИСПРОМ");
  QTest::newRow("web") << "LabelWeb" << QStringLiteral("www.lorisprom.ru");
  QTest::newRow("program") << "PanelProg" << QStringLiteral("ЛОРИС - Дым");
  QTest::newRow("mission") << "PanelMission" << QStringLiteral("Системы противодымной вентиляции");
  // Two blanks after the comma.
  QTest::newRow("version") << "PanelVersion" << QStringLiteral("Версия 14.06,  июнь 2016");
}

void AboutBoxTest::texts() {
  QFETCH(QString, name);
  QFETCH(QString, text);
  auto* label = box_.findChild<QLabel*>(name);
  QVERIFY(label);
  QCOMPARE(label->text(), text);
  // Labels on the logo panel are drawn in white, and the others have no frame.
  if (label->parentWidget() == box_.PanelLogo) {
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
  } else {
    QCOMPARE(label->frameShape(), QFrame::NoFrame);
  }
}

void AboutBoxTest::layout() {
  QCOMPARE(box_.size(), QSize(361, 184));
  QCOMPARE(box_.PanelLogo->height(), 64);
  QCOMPARE(box_.PanelLogo->palette().color(QPalette::Window), QColor(0x58, 0x0C, 0x0C));
  QVERIFY(box_.PanelProg->font().bold());
  QCOMPARE(box_.PanelProg->font().pixelSize(), 16);
  QCOMPARE(box_.ButtonOk->text(), QStringLiteral("OK"));
  QCOMPARE(box_.LabelWeb->cursor().shape(), Qt::PointingHandCursor);
}

void AboutBoxTest::linkColoursFollowTheMouse() {
  box_.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box_));
  LinkLabel* link = box_.LabelWeb;
  struct Step {
    QEvent::Type event;
    QColor colour;
    bool underline;
  };
  // Enter and Leave are repeated, so the colour must come back each time, not just the first.
  const Step steps[] = {{QEvent::Enter, Qt::yellow, true},
                        {QEvent::Leave, Qt::white, false},
                        {QEvent::Enter, Qt::yellow, true},
                        {QEvent::Leave, Qt::white, false}};
  QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::white));
  QVERIFY(!link->font().underline());
  for (const Step& step : steps) {
    if (step.event == QEvent::Enter) {
      // Sent directly with local, scene and global positions, so no real mouse is needed.
      QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
      QCoreApplication::sendEvent(link, &enter);
    } else {
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(link, &leave);
    }
    QCOMPARE(link->palette().color(QPalette::WindowText), step.colour);
    QCOMPARE(link->font().underline(), step.underline);
  }
  box_.hide();
}

void AboutBoxTest::linkOpensTheMakersSite() {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
  QTest::mouseClick(box_.LabelWeb, Qt::LeftButton, {}, QPoint(3, 3));
  // Removed before the comparison, because a failing QCOMPARE returns at once and would otherwise
  // leave the handler installed.
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.lorisprom.ru/"))});
}

void AboutBoxTest::escapeAndOkClose_data() {
  QTest::addColumn<bool>("escape");
  QTest::newRow("Esc") << true;
  QTest::newRow("OK") << false;
}

void AboutBoxTest::escapeAndOkClose() {
  QFETCH(bool, escape);
  const QStringList before = {box_.PanelProg->text(), box_.PanelMission->text(),
                              box_.PanelVersion->text(), box_.LabelWeb->text()};
  // Queued before exec(), so it runs inside the dialog's modal loop.
  QTimer::singleShot(0, this, [this, escape] {
    if (escape) {
      QTest::keyClick(&box_, Qt::Key_Escape);
    } else {
      QTest::mouseClick(box_.ButtonOk, Qt::LeftButton);
    }
  });
  QTimer watchdog;
  watchdog.setSingleShot(true);
  // Rejects the dialog if neither Esc nor OK closed it, so exec() always returns.
  connect(&watchdog, &QTimer::timeout, &box_, &QDialog::reject);
  watchdog.start(10000);
  const int result = box_.exec();
  QVERIFY(watchdog.isActive());
  // Esc rejects the dialog, and OK accepts it.
  QCOMPARE(result, escape ? int(QDialog::Rejected) : int(QDialog::Accepted));
  QVERIFY(!box_.isVisible());
  const QStringList after = {box_.PanelProg->text(), box_.PanelMission->text(),
                             box_.PanelVersion->text(), box_.LabelWeb->text()};
  QCOMPARE(after, before);
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
