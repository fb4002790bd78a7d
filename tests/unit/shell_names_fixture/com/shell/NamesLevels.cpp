// A shell file that names levels in every way the check refuses (a comment may say level 2 and "m28_1").
void f() {
    if (MainClass::levelNum() == 2 && named(t, "m28_1")) {}
    tbl::at(rec.HitProcessArr, 45);
    auto c = h->clip("LEVEL2_FRAMEMC3_SUB25_M25");
    if (INWIND_INT == 38) {}
    x = rec.counter("OBJECT4COUNT");
    y = (*rec.ObjectTakeArr)[29];
}
