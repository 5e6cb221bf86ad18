// Paints the module's drawing calls on the canvas, repainting only what changed. Each frame
// the module lists everything it draws, back to front; the painter compares the list with
// the last one and repaints only the places where something appeared, went or moved: there
// it draws again, clipped, everything that covers them, so each pixel comes out as a whole
// repaint would leave it. When much of the screen changes over a still background (a
// screen scrolling over the game), the still bottom of the list is kept composed on a
// layer of its own and copied instead of drawn again; so is a backdrop the size of the
// screen, which a clipped draw would not paint exactly as a whole one.
"use strict";

// `art.picture(sheet, index)` is the decoded picture or null; `art.pending(sheet, index)`
// whether a picture not there yet is still on its way (not lost).
window.TrevoloPainter = function (canvas, context, art) {
  const pictureOf = art.picture;
  const background = "#0f3d22";
  const alignments = ["left", "center", "right"];
  const fontFamily = '"DejaVu Sans", Roboto, Arial, sans-serif';
  // Filtering and antialiasing reach a pixel or so past an item's geometric bounds.
  const margin = 2;
  // Frames an item must have stayed the same before it may join the still layer.
  const settled = 2;
  // Past this share of the canvas a repaint is done whole: clipping would save little.
  const wholeShare = 0.6;
  // A changed area at least this share of the canvas is worth a still layer.
  const layerShare = 0.25;

  let last = [];  // the items painted last, back to front
  let next = [];  // the items listed for the frame being built
  let held = null;  // a listed frame waiting for its pictures
  let repaintAll = true;
  const layer = { canvas: null, context: null, sigs: [] };
  const metrics = new Map();  // font and text -> box around the alignment point
  const stats = { frames: 0, whole: 0, partial: 0, skipped: 0, held: 0, layerBuilds: 0 };

  function textBox(font, align, text) {
    const key = font + "|" + align + "|" + text;
    let box = metrics.get(key);
    if (!box) {
      context.font = font;
      context.textAlign = align;
      context.textBaseline = "middle";
      const m = context.measureText(text);
      box = [-m.actualBoundingBoxLeft, -m.actualBoundingBoxAscent, m.actualBoundingBoxRight,
        m.actualBoundingBoxDescent];
      if (metrics.size > 4000) metrics.clear();
      metrics.set(key, box);
    }
    return box;
  }

  // The canvas pixels a local rectangle covers under a canvas matrix, widened by the margin.
  function bounds(m, x0, y0, x1, y1) {
    let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
    for (const [x, y] of [[x0, y0], [x1, y0], [x0, y1], [x1, y1]]) {
      const px = m[0] * x + m[2] * y + m[4];
      const py = m[1] * x + m[3] * y + m[5];
      left = Math.min(left, px);
      right = Math.max(right, px);
      top = Math.min(top, py);
      bottom = Math.max(bottom, py);
    }
    return [Math.floor(left) - margin, Math.floor(top) - margin, Math.ceil(right) + margin,
      Math.ceil(bottom) + margin];
  }

  function paintItem(target, item) {
    const m = item.matrix;
    target.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    if (item.text !== undefined) {
      target.font = item.font;
      target.textAlign = item.align;
      target.textBaseline = "middle";
      target.fillStyle = item.color;
      target.fillText(item.text, 0, 0);
      return true;
    }
    const picture = pictureOf(item.sheet, item.index);
    if (!picture) return false;
    const w = picture.width, h = picture.height;
    const s = item.source;
    target.drawImage(picture.source, picture.x + s[0] * w, picture.y + s[1] * h, s[2] * w, s[3] * h,
      item.dest[0], item.dest[1], item.dest[2], item.dest[3]);
    return true;
  }

  const overlaps = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
  const area = (r) => (r[2] - r[0]) * (r[3] - r[1]);

  // Joins overlapping rectangles, so the clip and the overlap tests stay short.
  function merged(rects, width, height) {
    const out = [];
    for (const r of rects) {
      const c = [Math.max(0, r[0]), Math.max(0, r[1]), Math.min(width, r[2]), Math.min(height, r[3])];
      if (c[0] >= c[2] || c[1] >= c[3]) continue;
      out.push(c);
    }
    for (let changed = true; changed;) {
      changed = false;
      for (let i = 0; i < out.length && !changed; ++i) {
        for (let j = i + 1; j < out.length; ++j) {
          if (!overlaps(out[i], out[j])) continue;
          const a = out[i], b = out.splice(j, 1)[0];
          out[i] = [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
          changed = true;
          break;
        }
      }
    }
    return out;
  }

  // Which places changed since the last frame; each item learns how long it has been still.
  function changes(items) {
    const previous = new Map();  // signature -> indices in `last`, in order
    last.forEach((item, i) => {
      const list = previous.get(item.sig);
      if (list) list.push(i);
      else previous.set(item.sig, [i]);
    });
    const kept = new Array(last.length).fill(false);
    const dirty = [];
    let highest = -1;
    for (const item of items) {
      const list = previous.get(item.sig);
      const i = list && list.length ? list.shift() : -1;
      if (i < 0 || last[i].missing) {
        item.still = 0;
        dirty.push(item.box);
        continue;
      }
      kept[i] = true;
      item.still = last[i].still + 1;
      // The same item now drawn above one it used to lie under.
      if (i < highest) dirty.push(item.box);
      highest = Math.max(highest, i);
    }
    last.forEach((item, i) => kept[i] || dirty.push(item.box));
    return dirty;
  }

  function layerHolds(items) {
    const sigs = layer.sigs;
    if (!layer.canvas || sigs.length === 0 || sigs.length > items.length) return false;
    for (let i = 0; i < sigs.length; ++i) if (items[i].sig !== sigs[i]) return false;
    return true;
  }

  function buildLayer(items, count, width, height) {
    if (!layer.canvas) {
      layer.canvas = document.createElement("canvas");
      layer.context = layer.canvas.getContext("2d", { alpha: false });
    }
    if (layer.canvas.width !== width || layer.canvas.height !== height) {
      layer.canvas.width = width;
      layer.canvas.height = height;
    }
    const target = layer.context;
    target.setTransform(1, 0, 0, 1, 0, 0);
    target.fillStyle = background;
    target.fillRect(0, 0, width, height);
    layer.sigs = [];
    for (let i = 0; i < count; ++i) {
      if (!paintItem(target, items[i])) break;
      layer.sigs.push(items[i].sig);
    }
    stats.layerBuilds += 1;
  }

  function dropLayer() {
    if (!layer.canvas) return;
    layer.sigs = [];
    // A canvas of no size holds no pixels.
    layer.canvas.width = 0;
    layer.canvas.height = 0;
    layer.canvas = null;
  }

  // Paints the items over the given places (all of the canvas for none), starting from the
  // still layer when it holds the bottom of the list.
  function paint(items, rects, useLayer) {
    const width = canvas.width, height = canvas.height;
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    if (rects) {
      context.beginPath();
      for (const r of rects) context.rect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
      context.clip();
    }
    let first = 0;
    if (useLayer) {
      context.drawImage(layer.canvas, 0, 0);
      first = layer.sigs.length;
    } else {
      context.fillStyle = background;
      if (rects) for (const r of rects) context.fillRect(r[0], r[1], r[2] - r[0], r[3] - r[1]);
      else context.fillRect(0, 0, width, height);
    }
    let missing = false;
    for (let i = first; i < items.length; ++i) {
      const item = items[i];
      if (rects && !rects.some((r) => overlaps(r, item.box))) continue;
      if (!paintItem(context, item)) {
        item.missing = true;
        missing = true;
      }
    }
    context.restore();
    return missing;
  }

  function paintFrame(items) {
    const width = canvas.width, height = canvas.height;
    const whole = width * height;
    const dirty = changes(items);
    const onCanvas = dirty.filter((r) => r[0] < width && r[1] < height && r[2] > 0 && r[3] > 0);
    // So many changes that joining their places would cost more than a whole repaint.
    let rects = repaintAll || onCanvas.length > 96 ? null : merged(onCanvas, width, height);
    if (rects && rects.length === 0) {
      stats.skipped += 1;
      last = items;
      return;
    }
    const changedArea = rects ? rects.reduce((sum, r) => sum + area(r), 0) : whole;
    if (rects && (changedArea > wholeShare * whole || rects.length > 48)) rects = null;

    let useLayer = layerHolds(items);
    if (!useLayer) dropLayer();
    let still = 0;
    while (still < items.length && items[still].still >= settled) ++still;
    if (changedArea >= layerShare * whole && still > layer.sigs.length) {
      buildLayer(items, still, width, height);
      useLayer = layer.sigs.length > 0;
    }
    // Chromium draws a large scaled picture under a clip from the part the clip uncovers,
    // and that filtering comes out a shade off the whole picture's. So a backdrop (the felt,
    // a screen's background) is never drawn clipped: it waits on the layer, copied pixel for
    // pixel.
    if (rects && !useLayer) {
      let backdrop = 0;
      while (backdrop < items.length && items[backdrop].text === undefined &&
        area(items[backdrop].box) >= layerShare * whole) ++backdrop;
      if (backdrop > 0) {
        buildLayer(items, backdrop, width, height);
        useLayer = layer.sigs.length > 0;
      }
    }
    if (rects) stats.partial += 1;
    else stats.whole += 1;
    paint(items, rects, useLayer);
    repaintAll = false;
    last = items;
  }

  return {
    stats,
    // Whether a listed frame is waiting for its pictures.
    waiting: () => held !== null,
    // The next frame is painted whole: the canvas was resized, or the page may have lost it.
    repaintAll() {
      repaintAll = true;
    },
    begin() {
      next = [];
    },
    image(sheet, index, sx, sy, sw, sh, a, b, c, d, e, f, dx, dy, dw, dh) {
      const matrix = [a, b, c, d, e, f];
      next.push({
        sheet, index, source: [sx, sy, sw, sh], matrix, dest: [dx, dy, dw, dh],
        sig: `${sheet}:${index}:${sx}:${sy}:${sw}:${sh}:${matrix}:${dx}:${dy}:${dw}:${dh}`,
        box: bounds(matrix, dx, dy, dx + dw, dy + dh),
      });
    },
    text(text, rgba, align, a, b, c, d, e, f, pixels) {
      const matrix = [a, b, c, d, e, f];
      const font = `bold ${pixels.toFixed(1)}px ${fontFamily}`;
      const alignment = alignments[align] || "center";
      const r = (rgba >>> 24) & 255, g = (rgba >>> 16) & 255, bl = (rgba >>> 8) & 255;
      const color = `rgba(${r},${g},${bl},${(rgba & 255) / 255})`;
      const box = textBox(font, alignment, text);
      next.push({
        text, font, align: alignment, color, matrix,
        sig: `t:${text}:${font}:${alignment}:${color}:${matrix}`,
        box: bounds(matrix, box[0], box[1], box[2], box[3]),
      });
    },
    // Paints the listed frame; returns the items drawn, for the page's own bookkeeping.
    end() {
      const items = next;
      stats.frames += 1;
      // A frame showing a picture still being decoded waits off the screen, the last one
      // staying meanwhile, so that nothing pops in a moment late.
      if (items.some((item) => item.text === undefined && art.pending(item.sheet, item.index))) {
        held = items;
        stats.held += 1;
        return items;
      }
      held = null;
      paintFrame(items);
      return items;
    },
    // More pictures are decoded: the frame that waited for them, or the places of those
    // that were lost to the last one, are painted now.
    picturesArrived() {
      if (held) {
        if (held.some((item) => item.text === undefined && art.pending(item.sheet, item.index))) return;
        const items = held;
        held = null;
        paintFrame(items);
        return;
      }
      const places = last.filter((item) => item.missing && pictureOf(item.sheet, item.index)).map((item) => item.box);
      if (!places.length) return;
      for (const item of last) item.missing = false;
      paint(last, merged(places, canvas.width, canvas.height), layerHolds(last));
    },
    // Every sheet drawn in the last frame: what is on the screen now.
    sheetsOnScreen() {
      const sheets = new Set();
      for (const item of last.concat(held || [])) if (item.text === undefined) sheets.add(item.sheet);
      return sheets;
    },
    // A whole repaint of the last frame into a fresh canvas, to check the piecewise one.
    paintWhole() {
      const copy = document.createElement("canvas");
      copy.width = canvas.width;
      copy.height = canvas.height;
      const target = copy.getContext("2d", { alpha: false });
      target.fillStyle = background;
      target.fillRect(0, 0, copy.width, copy.height);
      for (const item of last) paintItem(target, item);
      return copy;
    },
  };
};
