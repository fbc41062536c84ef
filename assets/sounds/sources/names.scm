;; How to say the words that Festival does not know: syllables of phones, 1 for the stressed ones.
(lex.add.entry '("velmorine" nil (((v eh l) 1) ((m ow) 0) ((r iy n) 1))))
(lex.add.entry '("tovi" nil (((t ow) 1) ((v iy) 0))))
