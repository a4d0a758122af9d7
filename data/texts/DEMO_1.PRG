- DEMO_1: Ein Rundgang durch die zwölf Grafiken
- Zeilen, die mit "-", ":" oder einem Leerzeichen beginnen, sind Kommentare.
- Auf INFORMATION EIN folgen immer sechs Textzeilen zu höchstens 40 Zeichen.

OPTION FARBE EIN
OPTION GRAFIKINFO AUS
OPTION ÄQUATOR EIN
OPTION EKLIPTIK EIN
OPTION HORIZONT AUS
OPTION KOORDINATENNETZ AUS
OPTION STERNBILDGRAFIK EIN
OPTION STERNBILDNAMEN AUS
OPTION STERNNAMEN AUS
OPTION SYMBOLE EIN
OPTION GRENZGRÖSSE +5.0
OPTION GRENZHÖHE 0
OPTION BAHNSPUR AUS
OPTION CLS EIN
OPTION RICHTUNG ZUKUNFT
OPTION PAUSE 0
SYSTEMZEIT

TITELBILD
PAUSE 4
INFORMATION EIN
-E I N   R U N D G A N G
-
-Zwölf Grafiken zeigen den Himmel über
-Ihrem Ort, so wie er jetzt gerade steht.
-
-EINGABE führt weiter, ESC beendet.
PAUSE 8
INFORMATION AUS

- Tag und Nacht
TAG+NACHT BÜRGERLICHE DÄMMERUNG
PAUSE 3
INFORMATION EIN
-T A G   U N D   N A C H T
-
-Das Zifferblatt teilt die 24 Stunden
-in Tag, Dämmerung und Nacht.
-Gleich läuft ein ganzes Jahr ab,
-Woche für Woche.
PAUSE 8
INFORMATION AUS
OPTION ZEITSPRUNGWEITE TAG+NACHT 7
OPTION PAUSE 0.2
ANIMATION 52
OPTION PAUSE 0
SYSTEMZEIT

- Die drei Karten im Äquatorialsystem
ÄQUATORIALSYSTEM-360 180
PAUSE 3
INFORMATION EIN
-Ä Q U A T O R I A L S Y S T E M
-
-Der ganze Himmel als Landkarte. Die
-Gerade ist der Himmelsäquator, die Welle
-die Ekliptik: Auf ihr ziehen Sonne, Mond
-und Planeten, hier ein Jahr lang.
PAUSE 10
INFORMATION AUS
OPTION ZEITSPRUNGWEITE ÄQUSYS 1
ANIMATION 365
SYSTEMZEIT
OPTION STERNBILDGRAFIK AUS
ÄQUATORIALSYSTEM-180 270
PAUSE 2
INFORMATION EIN
-
-Halb so viel Himmel, doppelt so groß:
-die Sterne des Sommers. Erkennen Sie
-den Schwan und den Adler ?
-Und tief unten den Skorpion ?
-
PAUSE 7
INFORMATION AUS
MARKIERE STERNBILD 31
MARKIERE STERNBILD 5
MARKIERE STERNBILD 73
OPTION STERNBILDGRAFIK EIN
OPTION STERNBILDNAMEN EIN
OPTION STERNNAMEN EIN
OPTION KOORDINATENNETZ EIN
ÄQUATORIALSYSTEM-090 85
PAUSE 2
INFORMATION EIN
-
-Noch näher: Orion und seine Nachbarn,
-mit Koordinatennetz und den griechischen
-Buchstaben der hellen Sterne. Kreuzchen
-sind Nebel, Sternhaufen und Galaxien.
-
PAUSE 8
INFORMATION AUS
PAUSE 5

- Die drei Karten im Horizontalsystem
OPTION STERNNAMEN AUS
OPTION STERNBILDNAMEN AUS
OPTION KOORDINATENNETZ AUS
OPTION HORIZONT EIN
HORIZONTALSYSTEM-360 0 1
PAUSE 3
INFORMATION EIN
-H O R I Z O N T A L S Y S T E M
-
-Das steht in diesem Augenblick über
-Ihnen: in der Mitte der Zenit, ringsum
-der Horizont, unten Süden, links Osten.
-Nun dreht sich die Erde einmal herum.
PAUSE 10
INFORMATION AUS
OPTION ZEITSPRUNGWEITE HORSYS 4
ANIMATION 360
SYSTEMZEIT
OPTION STERNBILDNAMEN EIN
HORIZONTALSYSTEM-180 0 1
PAUSE 2
INFORMATION EIN
-
-
-Der Blick nach Süden, vom Horizont
-bis über den Zenit hinaus ...
-
-
PAUSE 4
INFORMATION AUS
PAUSE 4
HORIZONTALSYSTEM-060 270 -5
INFORMATION EIN
-
-
-... und ein Fenster nach Osten,
-in dem die Sterne aufgehen.
-
-
PAUSE 4
INFORMATION AUS
OPTION ZEITSPRUNGWEITE HORSYS 1
ANIMATION 240
SYSTEMZEIT

- Ein einzelnes Sternbild
STERNBILD 46 5 2
PAUSE 2
INFORMATION EIN
-
-S T E R N B I L D
-
-Jedes der 88 Sternbilder lässt sich
-einzeln betrachten. Dies ist der Löwe.
-
PAUSE 6
INFORMATION AUS
PAUSE 4

- Sonnensystem und Himmelskörper
OPTION BAHNSPUR EIN
SONNENSYSTEM GESAMTES
PAUSE 2
INFORMATION EIN
-S O N N E N S Y S T E M
-
-Alle Planeten, von Norden gesehen.
-Damit Merkur und Pluto in ein Bild
-passen, ist der Maßstab logarithmisch.
-Zwölf Jahre: ein Umlauf des Jupiter.
PAUSE 9
INFORMATION AUS
OPTION ZEITSPRUNGWEITE SONSYS 12
ANIMATION 365
PAUSE 3
SYSTEMZEIT
ERDE+MOND
PAUSE 2
INFORMATION EIN
-E R D E   U N D   M O N D
-
-Ein Monat im Zeitraffer. Das Kreuzchen
-am Rand weist zur Sonne: Steht der Mond
-ihr gegenüber, ist Vollmond.
-
PAUSE 8
INFORMATION AUS
OPTION ZEITSPRUNGWEITE HIMMELSKÖRPER 0.1
ANIMATION 295
SYSTEMZEIT
ROTATIONSACHSE MARS
PAUSE 2
INFORMATION EIN
-R O T A T I O N S A C H S E
-
-So wendet uns Mars heute seine Achse
-und seinen Äquator zu. In zwei Jahren
-zeigt er uns beide Pole.
-
PAUSE 7
INFORMATION AUS
OPTION ZEITSPRUNGWEITE HIMMELSKÖRPER 4
ANIMATION 195
SYSTEMZEIT
BELEUCHTUNGSWINKEL MOND
PAUSE 2
INFORMATION EIN
-
-B E L E U C H T U N G
-
-Zum Schluss der Mond von heute
-und seine Phasen im kommenden Monat.
-
PAUSE 6
INFORMATION AUS
OPTION ZEITSPRUNGWEITE HIMMELSKÖRPER 0.125
ANIMATION 236
PAUSE 2

TITELBILD
INFORMATION EIN
-
-Alle zwölf finden Sie im Menü Grafiken.
-In jeder erklärt F1 die Tasten, und ein
-Klick auf ein Objekt zeigt seine Daten.
-
-Klaren Himmel !
PAUSE 8
INFORMATION AUS
