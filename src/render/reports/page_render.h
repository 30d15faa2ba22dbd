#pragma once
// Report pages: a rich text document laid out on pages of 7.5 x 10 inches
// and drawn as pictures of 1125 x 1500 pixels (150 dots per inch) with the
// letterhead at the top and the page number at the bottom.
//
// The text is laid out at 150 dots per inch, never at the screen's
// resolution, on a copy of the document, so the report window and the
// command line break the same document into the same pages on any machine.
// Page breaks fall between lines: a line of text is never cut, and every line
// appears on exactly one page. Table rows stay whole unless a row alone is
// taller than a page; such a row is broken between lines of its cells.
//
//   ReportPaginator pages(document);          // lays the document out once
//   const QImage letterhead = LoadLetterhead();
//   for (int i = 0; i < pages.PageCount(); ++i) {
//     QImage picture = pages.RenderPage(i, letterhead, i + 1);
//     ...
//   }
#include <QImage>
#include <QRect>
#include <memory>
#include <vector>

class QPainter;
class QTextBlock;
class QTextDocument;
class QTextFrame;
class QTextTable;

namespace loris {

// Page geometry, in pixels at 150 dots per inch.
inline constexpr int kPageDpi = 150;
inline constexpr int kPageWidth = 1125;   // 7.5 in
inline constexpr int kPageHeight = 1500;  // 10 in

// The text area of a page, given in twips (1/1440 inch) as left 230, top
// 1440, right 10570, bottom 13680 (margins of 0.16 inch left and right,
// 1 inch at the top, 0.5 inch at the bottom), in page pixels rounded to the
// nearest pixel: 24, 150, 1101, 1425, i.e. 1077 x 1275 pixels.
QRect PageTextRect();

// A white page picture of kPageWidth x kPageHeight pixels (QImage::Format_RGB32)
// that records 150 dots per inch.
QImage BlankPagePicture();

// Draws what is under the text of a page: the letterhead at the top left, one
// letterhead pixel per page pixel, and `page_number` (when it is 0 or more) in
// Liberation Sans 12 pt, centred, its top at kPageHeight - its height -
// 0.16 inch. `painter` paints in page pixels. The area is not filled first.
void PaintPageDecoration(QPainter* painter, const QImage& letterhead, int page_number);

// Combines `background` into `text` pixel by pixel with a bitwise AND of the
// colour values, so whatever is dark in either stays dark (text over the
// watermark, the letterhead, the page number). Both are page pictures.
void CombineByAnd(const QImage& background, QImage* text);

// A document laid out for pages, with its page breaks computed once.
class ReportPaginator {
 public:
  // One page: the rows [top, bottom) of pixels of the laid-out document (at
  // 150 dots per inch) that are drawn into the text area, and the document
  // positions the page starts with.
  //
  // A pixel row belongs to the line whose box holds the row's top edge, so a
  // line with the box [y0, y1) owns the rows ceil(y0) ... ceil(y1) - 1, and
  // the rows of a line are all on one page. Pages follow on from each other
  // without a gap; only the rows of a border between two table rows can be on
  // two pages, which keeps the border at the foot of one page and the head of
  // the next.
  struct Page {
    int first_char = 0;  // position of the page's first line
    int end_char = 0;    // first_char of the next page; CharacterCount() after the last
    int top = 0;
    int bottom = 0;
  };

  // Copies `document` and lays the copy out at 150 dots per inch, wrapped at
  // the width of the text area, on a white background, with the text in
  // black whatever the desktop's colours. Glyph advances are unhinted, every
  // length of the document (indents included) keeps its size in inches, and
  // hairline cell borders are drawn 1/96 inch wide, so nothing depends on the
  // screen the document was read for. Page breaks asked for in the document
  // (\page) start a new page. `document` itself is not changed and need not
  // outlive the paginator.
  explicit ReportPaginator(const QTextDocument& document);
  // The same for a document that nobody else needs any more (one just read
  // from RTF): it is laid out itself instead of a copy, which saves copying
  // every paragraph and table. The pages are those of the copy.
  explicit ReportPaginator(std::unique_ptr<QTextDocument> document);
  ~ReportPaginator();
  ReportPaginator(const ReportPaginator&) = delete;
  ReportPaginator& operator=(const ReportPaginator&) = delete;

  // At least 1: an empty document gives one empty page.
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const Page& PageAt(int index) const { return pages_.at(static_cast<std::size_t>(index)); }
  const std::vector<Page>& Pages() const { return pages_; }

  // The characters of the document, its final paragraph mark included
  // (QTextDocument::characterCount).
  int CharacterCount() const;

  // The laid-out copy that the pages are drawn from.
  const QTextDocument& LaidOutDocument() const { return *document_; }

  // The finished picture of page `index`: white, the letterhead and
  // `page_number` (none when negative), the page's text, combined by a
  // bitwise AND.
  QImage RenderPage(int index, const QImage& letterhead, int page_number) const {
    return RenderSlice(PageAt(index), letterhead, page_number);
  }

  // The page that a page starting at `position` would be: it begins with the
  // line holding that position (the table row, in a table) and takes as many
  // lines as fit. For pages that do not start at a computed break. A
  // position at or beyond CharacterCount() gives an empty page whose
  // first_char and end_char are CharacterCount().
  Page PageStartingAt(int position) const;

  // RenderPage for any page of this document, such as one from PageStartingAt.
  QImage RenderSlice(const Page& page, const QImage& letterhead, int page_number) const;

  // Draws the text of `page` into the text area: the rows [top, bottom) of
  // the laid-out document, from the top of the text area down. `painter`
  // paints in page pixels with the page's top left corner at 0, 0 (a page
  // picture, or a PDF page at 150 dots per inch). Nothing else is painted,
  // and no line of another page is drawn even where it touches the slice, so
  // a PDF page holds the text of its own lines only.
  void PaintSlice(QPainter* painter, const Page& page) const;

 private:
  // A piece of the document that a page break may not cut: one line of a
  // paragraph, or one table row (a group of rows that a cell spans).
  struct Unit {
    double top = 0;
    double bottom = 0;
    int first_char = 0;
    bool break_before = false;  // a page break is asked for before it
  };
  // A line of text and the unit it belongs to, in document order.
  struct LineEntry {
    int start = 0;
    int unit = 0;
  };

  void CollectFrame(const QTextFrame* frame);
  void CollectBlock(const QTextBlock& block);
  void CollectTable(const QTextTable* table);
  void AddUnit(Unit unit, bool break_before);
  void Paginate();
  // The unit of the line that holds document position `position`.
  int UnitHolding(int position) const;
  struct SliceText;
  // What PaintSlice draws for `page`.
  SliceText TextToDraw(const Page& page) const;
  // The page that starts with unit `first`; `next` receives the unit that
  // starts the page after it.
  Page PageFromUnit(int first, int* next) const;

  bool break_pending_ = false;  // while collecting: a break was asked for after the last unit

  QImage device_;  // 150 dots per inch: the resolution of the layout
  std::unique_ptr<QTextDocument> document_;
  std::vector<Unit> units_;
  std::vector<LineEntry> lines_;
  double document_height_ = 0;
  std::vector<Page> pages_;
};

// Renders one page of `document` into `picture` (kPageWidth x kPageHeight,
// 150 dots per inch): white, `letterhead` at the top left, `page_number` at
// the bottom when it is 0 or more, and the document's text from the line that
// holds `first_char` for as many lines as fit the text area, all combined by
// a bitwise AND. Returns the position of the first character that did not
// fit, or CharacterCount() (at least the length of the text) when the
// document ends on this page; a negative `first_char` counts as 0.
//
// Each call lays the document out anew; to render many pages use
// ReportPaginator, which lays it out once.
int RTFRenderPage(QImage* picture, const QImage& letterhead, const QTextDocument& document,
                  int page_number, int first_char);

}  // namespace loris
